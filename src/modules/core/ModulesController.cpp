#include "modules/core/ModulesController.h"

#include "modules/core/Module.h"
#include "modules/core/ModuleViewBase.h"
#include "modules/core/ModulesContainer.h"
#include "modules/core/ModulesLoader.h"
#include "modules/core/loading/LoaderConfigs.h"
#include "modules/core/signals/HideModuleSignal.h"
#include "modules/core/signals/ShowModuleSignal.h"
#include "modules/core/ui/DependedUiBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injector.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

namespace Orvex::Modules::Core {

ModulesController::~ModulesController()
{
    for (auto& [module, subscription] : m_subscribes)
        if (subscription) subscription->Dispose();
}

void ModulesController::Inject(engine::Injector& injector)
{
    injector.Get(m_loaderConfigs);
    injector.Get(m_container);
    injector.Get(m_loader);
    injector.Get(m_showModuleOperationFactory);
    injector.Get(m_hideModuleOperationFactory);
    injector.Get(m_signalBus);
}

const Loading::LoadingModuleConfig* ModulesController::MainModuleConfig() const
{
    return m_loaderConfigs ? m_loaderConfigs->MainModuleConfig() : nullptr;
}

std::shared_ptr<ShowModuleOperation> ModulesController::TryShowModule(std::string_view moduleName, std::shared_ptr<BaseModule::AbstractArgs> args)
{
    if (!IsCanShow(moduleName, args)) return nullptr;
    auto operation = m_showModuleOperationFactory->Create(std::string(moduleName), std::move(args));
    operation->Execute();
    m_signalBus->TryFire(ShowModuleSignal{operation, std::string(moduleName)});
    return operation;
}

std::shared_ptr<ShowModuleOperation> ModulesController::TryShowModule(const Loading::LoadingModuleConfig& config, std::shared_ptr<BaseModule::AbstractArgs> args)
{
    return TryShowModule(config.Name(), std::move(args));
}

bool ModulesController::IsCanShow(std::string_view moduleName, const std::shared_ptr<BaseModule::AbstractArgs>& args) const
{
    const Loading::LoadingModuleConfig* config = m_loader->GetLoadModuleConfig(moduleName);
    return config && config->IsCanShow(args);
}

std::shared_ptr<HideModuleOperation> ModulesController::HideModule(std::string_view moduleName)
{
    Module* module = m_container->GetModule(moduleName);
    return module ? HideModule(*module) : nullptr;
}

std::shared_ptr<HideModuleOperation> ModulesController::HideModule(Module& module)
{
    auto operation = m_hideModuleOperationFactory->Create(&module);
    operation->Execute();
    m_signalBus->TryFire(HideModuleSignal{operation, module.TypeName()});
    return operation;
}

void ModulesController::UnloadModule(Module& module)
{
    m_loader->TryUnloadModule(module);
}

std::shared_ptr<Orvex::Core::Commands::ICommand> ModulesController::GetModulesLoader(bool onStart)
{
    return m_loader->GetModulesLoader(onStart);
}

void ModulesController::AddModuleFromContainer(engine::DiContainer& container)
{
    const std::vector<Module*> modules = container.ResolveAll<Module>();
    if (modules.empty()) {
        engine::Log::Error("No module in container {}", fmt::ptr(&container));
        return;
    }
    if (modules.size() > 1) {
        std::string descriptions;
        for (const Module* module : modules) {
            if (!descriptions.empty()) descriptions += ", ";
            descriptions += fmt::format("{} ({})", module->GetSceneObject().Name(), engine::FullTypeNameOf(*module));
        }
        engine::Log::Error("Found many modules for {} that: {}", fmt::ptr(&container), descriptions);
    }
    Module& module = *modules.front();
    Orvex::Modules::Core::Container record;
    record.Module = &module;
    record.View = container.TryResolve<ModuleViewBase>();
    record.Ui = container.TryResolve<UI::DependedUiBase>();
    if (!m_container->Add(record, container)) return;

    engine::Ref<Module> watched(&module);
    m_subscribes[&module] = module.IsShowed().AsObservable().Skip(1).Subscribe([this, watched](bool shown) {
        Module* changed = watched.Get();
        if (!changed) return;
        if (shown) OnModuleShowEvent.Raise(*changed);
        else OnModuleHideEvent.Raise(*changed);
    });
    ModuleAddedEvent.Raise(module);
}

void ModulesController::RemoveModule(engine::DiContainer& container)
{
    Module* module = m_container->GetModule(container);
    if (!module) return;
    ModuleRemoveEvent.Raise(*module);
    if (const auto found = m_subscribes.find(module); found != m_subscribes.end()) {
        if (found->second) found->second->Dispose();
        m_subscribes.erase(found);
    }
    Orvex::Modules::Core::Container removed;
    m_container->Remove(container, removed);
}

} // namespace Orvex::Modules::Core
