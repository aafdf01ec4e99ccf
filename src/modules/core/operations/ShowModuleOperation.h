#pragma once

#include "modules/core/operations/ModuleOperation.h"

#include "framework/commands/SequenceCommand.h"

#include "engine/core/Object.h"
#include "engine/di/Factory.h"

namespace Orvex::Core::UI {
class UIManager;
class UILoadingAwaiter;
} // namespace Orvex::Core::UI

namespace Orvex::Modules::Core {

// Shows a module under the loading overlay: overlay up, module loaded, overlay down once it may
// go, module shown. A failure anywhere takes the overlay down and completes with failure.
class ShowModuleOperation : public ModuleOperation {
public:
    class Factory : public engine::Factory<ShowModuleOperation, std::string, std::shared_ptr<BaseModule::AbstractArgs>> {};

    ShowModuleOperation(std::string moduleName, std::shared_ptr<BaseModule::AbstractArgs> args);

    // The whole show as one sequence; a hide chained to this show runs it in its own.
    const std::shared_ptr<Orvex::Core::Commands::ICommand>& Command() const { return m_sequenceCommand; }
    // Leaves the overlay up; the caller hides it later with a HideLoadingOperation.
    void DontHideLoading() { m_hideLoading = false; }
    const std::string& ModuleName() const { return m_moduleName; }

protected:
    void OnInject(engine::Injector& injector) override;
    void Start() override;

private:
    void BuildSequence();
    void OnSequenceCompleted(bool result);
    bool IsCanShow() const;

    std::string m_moduleName;
    std::shared_ptr<BaseModule::AbstractArgs> m_args;
    Orvex::Core::UI::UIManager* m_uiManager = nullptr;
    Orvex::Core::UI::UILoadingAwaiter* m_uiLoadingAwaiter = nullptr;
    ::Modules::Core::Modules::Scripts::Commands::SequenceCommand::Factory* m_sequenceFactory = nullptr;
    std::shared_ptr<Orvex::Core::Commands::ICommand> m_sequenceCommand;
    engine::Ref<Module> m_module;
    bool m_hideLoading = true;
    bool m_loadingShown = false;
    bool m_loadingHidden = false;
};

} // namespace Orvex::Modules::Core
