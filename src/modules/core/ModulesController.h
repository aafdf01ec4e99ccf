#pragma once

#include "modules/core/BaseModule.h"
#include "modules/core/IModulesRegistry.h"
#include "modules/core/operations/HideModuleOperation.h"
#include "modules/core/operations/ShowModuleOperation.h"

#include "engine/core/Event.h"
#include "engine/reactive/Disposable.h"

#include <map>
#include <memory>
#include <string_view>

namespace engine {
class Injector;
class SignalBus;
} // namespace engine

namespace Orvex::Core::Commands {
class ICommand;
}

namespace Orvex::Modules::Core {

class Module;
class ModulesContainer;
class ModulesLoader;

namespace Loading {
class LoaderConfigs;
class LoadingModuleConfig;
} // namespace Loading

// The one way to open and close a module by name: asks the module's validator, makes the show
// and hide operations, fires their signals, and tells who listens when a module shows or hides.
class ModulesController : public IModulesRegistry {
public:
    ~ModulesController() override;

    void Inject(engine::Injector& injector);

    engine::Event<Module&> ModuleAddedEvent;
    engine::Event<Module&> ModuleRemoveEvent;
    engine::Event<Module&> OnModuleShowEvent;
    engine::Event<Module&> OnModuleHideEvent;

    const Loading::LoadingModuleConfig* MainModuleConfig() const;
    ModulesContainer& Container() const { return *m_container; }
    ModulesLoader& Loader() const { return *m_loader; }

    // None, and no signal, when no config has that name or its validator refuses.
    std::shared_ptr<ShowModuleOperation> TryShowModule(std::string_view moduleName, std::shared_ptr<BaseModule::AbstractArgs> args = {});
    std::shared_ptr<ShowModuleOperation> TryShowModule(const Loading::LoadingModuleConfig& config, std::shared_ptr<BaseModule::AbstractArgs> args = {});
    bool IsCanShow(std::string_view moduleName, const std::shared_ptr<BaseModule::AbstractArgs>& args) const;
    // None (after logging "... not found") for a name that is not registered.
    std::shared_ptr<HideModuleOperation> HideModule(std::string_view moduleName);
    std::shared_ptr<HideModuleOperation> HideModule(Module& module);
    void UnloadModule(Module& module);
    std::shared_ptr<Orvex::Core::Commands::ICommand> GetModulesLoader(bool onStart);

    void AddModuleFromContainer(engine::DiContainer& container) override;
    void RemoveModule(engine::DiContainer& container) override;

private:
    Loading::LoaderConfigs* m_loaderConfigs = nullptr;
    ModulesContainer* m_container = nullptr;
    ModulesLoader* m_loader = nullptr;
    ShowModuleOperation::Factory* m_showModuleOperationFactory = nullptr;
    HideModuleOperation::Factory* m_hideModuleOperationFactory = nullptr;
    engine::SignalBus* m_signalBus = nullptr;
    std::map<const Module*, engine::Subscription> m_subscribes;
};

} // namespace Orvex::Modules::Core
