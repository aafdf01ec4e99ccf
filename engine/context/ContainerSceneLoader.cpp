/*
 * Queues the caller's extra bindings under the scene's name before requesting the load, so they
 * are waiting when the scene is built, and withdraws them if no operation comes back.
 */
#include "engine/context/ContainerSceneLoader.h"

#include "engine/core/Engine.h"

namespace engine {

std::shared_ptr<AsyncOperation> ContainerSceneLoader::LoadSceneAsync(std::string_view name, LoadSceneMode mode, SceneContexts::ExtraBindings extraBindings)
{
    Engine& engine = Engine::Current();
    auto& contexts = engine.Extension<SceneContexts>();
    // Noted before the move, after which extraBindings can no longer tell whether anything was
    // queued.
    const bool hasExtra = static_cast<bool>(extraBindings);
    if (hasExtra) contexts.AddExtraBindings(std::string(name), std::move(extraBindings));
    auto operation = engine.Scenes().LoadSceneAsync(name, mode);
    if (!operation && hasExtra) contexts.DropExtraBindings(name);
    return operation;
}

} // namespace engine
