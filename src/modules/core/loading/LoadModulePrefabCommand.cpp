/*
 * Loads a module template asynchronously and turns it into a live object context. Execute checks
 * the reference, starts the load and subscribes; OnLoaded then instantiates the template and
 * completes the command. Failures on either side complete it with false, so a sequence waiting on
 * it gets an answer.
 */
#include "modules/core/loading/LoadModulePrefabCommand.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/context/ObjectContext.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

namespace Orvex::Modules::Core::Loading {

LoadModulePrefabCommand::LoadModulePrefabCommand(ModuleAssetReference* moduleRef)
    : m_moduleRef(moduleRef)
{
}

LoadModulePrefabCommand::~LoadModulePrefabCommand()
{
    // The callback captures this, so a load still pending must not call back into a destroyed
    // command. Zero means nothing is subscribed.
    if (m_loadedCallback) m_handle.RemoveCompleted(m_loadedCallback);
}

void LoadModulePrefabCommand::Inject(engine::Injector& injector)
{
    // Kept for OnLoaded, which passes it to Instantiate; Inject therefore has to run before
    // Execute.
    m_container = &injector.Container();
}

void LoadModulePrefabCommand::Execute()
{
    if (!m_moduleRef || !m_moduleRef->IsValid()) {
        engine::Log::Error("Module template not loaded: the reference names no asset");
        OnCompleted(false);
        return;
    }
    // Loaded through the config's reference rather than straight from the store, so the reference
    // holds the load after this command is gone.
    m_handle = m_moduleRef->Load<engine::Template>(engine::Engine::Current().Extension<engine::AssetStore>());
    if (!m_handle.IsValid()) {
        engine::Log::Error("Module template {} not loaded", m_moduleRef->Id());
        OnCompleted(false);
        return;
    }
    // A load already done answers inside AddCompleted; the id it returns is then spent.
    m_loadedCallback = m_handle.AddCompleted([this](const engine::AssetHandle<engine::Template>& handle) {
        // After a load that finishes later, this zero stays and the destructor has nothing to
        // remove.
        m_loadedCallback = 0;
        OnLoaded(handle);
    });
}

void LoadModulePrefabCommand::OnLoaded(const engine::AssetHandle<engine::Template>& handle)
{
    const engine::Template* moduleTemplate = handle.Result();
    if (!moduleTemplate) {
        engine::Log::Error("Module template {} failed to load", m_moduleRef->Id());
        OnCompleted(false);
        return;
    }
    engine::ObjectContext* context = engine::ObjectContext::Instantiate(*moduleTemplate, *m_container);
    if (!context) {
        OnCompleted(false);
        return;
    }
    // Done before completion is reported, so the module is already out of reach of scene unloads
    // when the next start-up step runs.
    engine::Engine::Current().KeepAlive(context->GetSceneObject());
    OnCompleted(true);
}

} // namespace Orvex::Modules::Core::Loading
