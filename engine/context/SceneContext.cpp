/*
 * Pairs a scene with its own container and registers itself there, so whatever resolves from that
 * container can reach its context.
 */
#include "engine/context/SceneContext.h"

#include "engine/core/Scene.h"

namespace engine {

SceneContext::SceneContext(Scene& scene, DiContainer& parent)
    : m_scene(&scene)
    , m_container(parent)
{
    m_container.Bind<Context, SceneContext>().FromInstance(this);
}

std::vector<SceneObject*> SceneContext::RootObjects() const
{
    return m_scene->RootObjects();
}

} // namespace engine
