#include "modules/core/operations/ModuleOperation.h"

#include "modules/core/Module.h"
#include "modules/core/ModulesContainer.h"
#include "modules/core/ModulesLoader.h"

#include "engine/di/Injector.h"

namespace Orvex::Modules::Core {

void ModuleOperation::Inject(engine::Injector& injector)
{
    injector.Get(Loader);
    injector.Get(Container);
    injector.Get(m_actionCommandFactory);
    OnInject(injector);
}

void ModuleOperation::LoadModule(std::string_view name, std::shared_ptr<BaseModule::AbstractArgs> args, LoadedCallback callback)
{
    // Nothing else holds a loader that has to load the module first.
    m_loader = GetModuleLoader(std::string(name), std::move(args), std::move(callback));
    m_loader->Execute();
}

std::shared_ptr<Orvex::Core::Commands::ICommand> ModuleOperation::GetModuleLoader(
    std::string name, std::shared_ptr<BaseModule::AbstractArgs> args, LoadedCallback callback)
{
    std::shared_ptr<Orvex::Core::Commands::ICommand> loader;
    if (Container->TryGetModule(name)) loader = m_actionCommandFactory->Create([](auto complete) { complete(true); });
    else loader = Loader->GetModuleLoader(name);
    // The loader's own callback is not needed: the registry is asked once it completes.
    auto subscription = std::make_shared<Orvex::Core::Commands::ICommand::Subscription>();
    *subscription = loader->AddCompleted([this, name, args, callback, subscription](Orvex::Core::Commands::ICommand& command, bool) {
        command.RemoveCompleted(*subscription);
        LoadAssets(name, args, callback);
    });
    return loader;
}

void ModuleOperation::LoadAssets(const std::string& name, const std::shared_ptr<BaseModule::AbstractArgs>& args, const LoadedCallback& callback)
{
    Module* module = Container->GetModule(name);
    if (!module) {
        // A config that loads no module of its own name: the show cannot go on.
        callback(false, nullptr);
        return;
    }
    // A dependent module shown again keeps its loaded UI, which reports no second load.
    const bool loadedBefore = module->Dependent() && module->LoadingAssets().Value();
    auto answered = std::make_shared<bool>(false);
    auto answer = [callback, answered](bool success, Module* loaded) {
        if (*answered) return;
        *answered = true;
        callback(success, loaded);
    };
    engine::Ref<Module> kept(module);
    module->LoadAssets(args, [answer, kept](bool success, BaseModule&) { answer(success, kept.Get()); });
    if (loadedBefore) answer(true, module);
}

} // namespace Orvex::Modules::Core
