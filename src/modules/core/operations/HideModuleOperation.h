#pragma once

#include "modules/core/operations/ModuleOperation.h"
#include "modules/core/operations/ShowModuleOperation.h"

#include "framework/commands/SequenceCommand.h"
#include "framework/ui/UIManager.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/Factory.h"

namespace Orvex::Core::UI {
class UILoadingAwaiter;
struct UIPanelData;
} // namespace Orvex::Core::UI

namespace Orvex::Modules::Core {

class ModulesController;

// Hides a module; a listener of the hide signal may chain the show of another module or panel
// onto it, so the old module goes under the new one's overlay or once the new one is up.
class HideModuleOperation : public ModuleOperation {
public:
    class Factory : public engine::Factory<HideModuleOperation, Module*> {};

    explicit HideModuleOperation(Module* hideModule);
    ~HideModuleOperation() override;

    // First shows that module, then hides this one; false (and the hide unchanged) when it
    // cannot be shown.
    bool AndShowModule(std::string_view moduleName, std::shared_ptr<BaseModule::AbstractArgs> args = {});
    // Shows that panel now and hides the module once the panel's template is in or the panel is up.
    void AndShowPanel(std::string_view panelId, std::shared_ptr<Orvex::Core::UI::UIPanelData> data = {},
        engine::DiContainer* container = nullptr, Orvex::Core::UI::UIManager::Action showAction = {}, bool instant = false);

protected:
    void OnInject(engine::Injector& injector) override;
    void Start() override;

private:
    std::shared_ptr<Orvex::Core::Commands::ICommand> HideStep();
    void RunHideStep();
    void NewSequence();
    void StopListening();
    void OnSequenceCompleted(bool result);

    engine::Ref<Module> m_hideModule;
    std::shared_ptr<::Modules::Core::Modules::Scripts::Commands::MacroCommand> m_sequenceCommand;
    ::Modules::Core::Modules::Scripts::Commands::SequenceCommand::Factory* m_sequenceFactory = nullptr;
    ShowModuleOperation::Factory* m_showModuleOperationFactory = nullptr;
    ModulesController* m_modulesController = nullptr;
    Orvex::Core::UI::UILoadingAwaiter* m_uiLoadingAwaiter = nullptr;
    Orvex::Core::UI::UIManager* m_uiManager = nullptr;
    engine::Event<>::Id m_loadingVisualListener = 0;
    // A chained show is never executed itself; its sequence runs in ours.
    std::shared_ptr<ShowModuleOperation> m_chainedShow;
    bool m_waitsForPanel = false;
};

} // namespace Orvex::Modules::Core
