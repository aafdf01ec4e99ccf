#pragma once

#include "modules/core/references/ModuleAssetReference.h"

#include "framework/commands/AbstractCommand.h"

#include "engine/assets/AssetHandle.h"
#include "engine/di/Factory.h"

namespace engine {
class DiContainer;
class Injector;
class Template;
} // namespace engine

namespace Orvex::Modules::Core::Loading {

// Loads a module's template through the config's own reference and instantiates it in a new
// child container of the application-wide one; the instance lives in the keep-alive scene.
class LoadModulePrefabCommand : public Orvex::Core::Commands::AbstractCommand {
public:
    // The reference is the config's own, so the unload can release the load it holds.
    class Factory : public engine::Factory<LoadModulePrefabCommand, ModuleAssetReference*> {};

    explicit LoadModulePrefabCommand(ModuleAssetReference* moduleRef);
    ~LoadModulePrefabCommand() override;

    void Inject(engine::Injector& injector);
    // Completes with failure when the template cannot be loaded or instantiated.
    void Execute() override;

private:
    void OnLoaded(const engine::AssetHandle<engine::Template>& handle);

    ModuleAssetReference* m_moduleRef;
    engine::DiContainer* m_container = nullptr;
    engine::AssetHandle<engine::Template> m_handle;
    engine::AssetCallbackId m_loadedCallback = 0;
};

} // namespace Orvex::Modules::Core::Loading
