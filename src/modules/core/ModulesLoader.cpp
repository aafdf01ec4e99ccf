#include "modules/core/ModulesLoader.h"

#include "modules/core/Module.h"
#include "modules/core/loading/LoaderConfigs.h"
#include "modules/model/common/DataModel.h"
#include "modules/model/user/User.h"

#include "framework/commands/ActionCommand.h"

#include "engine/assets/AssetStore.h"
#include "engine/context/ObjectContext.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Orvex::Modules::Core {

using ::Modules::Core::Modules::Scripts::Commands::MacroCommandType;
using ::Modules::Core::Modules::Scripts::Model::Common::DataModel;
using ::Modules::Core::Modules::Scripts::Model::User::User;

void ModulesLoader::Inject(engine::Injector& injector)
{
    m_container = &injector.Container();
    injector.Get(m_loaderConfigs);
    injector.Get(m_macroCommandsFactory);
    injector.Get(m_loadModuleByConfigCommandFactory);
}

Loading::LoadingModuleConfig* ModulesLoader::GetLoadModuleConfig(std::string_view name) const
{
    if (!m_loaderConfigs) return nullptr;
    Loading::LoadingModuleConfig* found = nullptr;
    for (const auto& config : m_loaderConfigs->Configs()) {
        if (config->Name() != name) continue;
        if (found) {
            engine::Log::Error("Two module loading configs are named '{}'", name);
            return nullptr;
        }
        found = config.get();
    }
    return found;
}

std::shared_ptr<Orvex::Core::Commands::ICommand> ModulesLoader::GetModuleLoader(std::string_view name, LoadedCallback callback)
{
    Loading::LoadingModuleConfig* config = GetLoadModuleConfig(name);
    if (!config) {
        engine::Log::Error("No module loading config is named '{}'", name);
        return std::make_shared<Orvex::Core::Commands::custom::ActionCommand>([](auto complete) { complete(false); });
    }
    auto command = std::make_shared<Orvex::Core::Commands::custom::ActionCommand>(
        [this, config](std::function<void(bool)> complete) { JoinLoad(*config, std::move(complete)); });
    if (callback)
        command->AddCompleted([config, callback](Orvex::Core::Commands::ICommand&, bool) {
            engine::Engine::Current().RunNextFrame([config, callback] { callback(config); });
        });
    return command;
}

void ModulesLoader::JoinLoad(Loading::LoadingModuleConfig& config, std::function<void(bool)> complete)
{
    if (const auto running = m_loads.find(config.Name()); running != m_loads.end()) {
        running->second->waiters.push_back(std::move(complete));
        return;
    }
    auto load = std::make_shared<ModuleLoad>();
    load->waiters.push_back(std::move(complete));
    load->command = m_loadModuleByConfigCommandFactory->Create(&config, false);
    m_loads.emplace(config.Name(), load);
    load->command->AddCompleted([this, name = config.Name(), weak = std::weak_ptr(load)](Orvex::Core::Commands::ICommand&, bool result) {
        const auto finished = weak.lock();
        if (!finished) return;
        m_loads.erase(name);
        // The command is still inside its own completion; it goes at the end of the frame.
        engine::Engine::Current().RunAtEndOfFrame([command = std::move(finished->command)] {});
        for (const auto& waiter : finished->waiters) waiter(result);
    });
    const auto command = load->command;
    command->Execute();
}

std::shared_ptr<Orvex::Core::Commands::ICommand> ModulesLoader::GetModulesLoader(bool onStart)
{
    auto sequence = m_macroCommandsFactory->Create(MacroCommandType::Sequence);
    std::vector<DataModel<>*> models = m_container->ResolveAll<DataModel<>>();
    // Other models may read the profile as they load.
    std::stable_partition(models.begin(), models.end(), [](DataModel<>* model) { return dynamic_cast<User*>(model) != nullptr; });
    for (DataModel<>* model : models)
        if (auto loader = model->GetLoader()) sequence->Add(loader);
    if (m_loaderConfigs)
        for (const auto& config : m_loaderConfigs->Configs()) sequence->Add(m_loadModuleByConfigCommandFactory->Create(config.get(), onStart));
    return sequence;
}

void ModulesLoader::TryUnloadModule(Module& module)
{
    Loading::LoadingModuleConfig* config = GetLoadModuleConfig(module.TypeName());
    if (!config || !config->UnloadOnHide()) return;
    if (config->IsAssetRefValid()) {
        if (auto* context = dynamic_cast<engine::ObjectContext*>(module.Context())) engine::Engine::Current().Destroy(context->GetSceneObject());
        config->ModuleRef().Release(engine::Engine::Current().Extension<engine::AssetStore>());
    }
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    for (const auto& scene : config->Scenes())
        if (engine::Scene* loaded = scenes.GetSceneByName(scene.m_name)) scenes.UnloadSceneAsync(*loaded);
}

} // namespace Orvex::Modules::Core
