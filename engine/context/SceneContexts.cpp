/*
 * Tracks scene containers by scene address and queues extra bindings by scene name. A binding
 * request waits in m_pending until Build takes it for a scene of that name; the context Build
 * creates then stays until the unloading event erases it.
 */
#include "engine/context/SceneContexts.h"

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/context/MonoInstaller.h"

#include <algorithm>

namespace engine {

SceneContexts::SceneContexts(Engine& engine)
    : m_engine(&engine)
    , m_unloadingHandler(engine.Scenes().SceneUnloading.Add([this](Scene& scene) { OnSceneUnloading(scene); }))
{
}

SceneContexts::~SceneContexts()
{
    // The handler captured this, so it must be detached before the object goes away.
    m_engine->Scenes().SceneUnloading.Remove(m_unloadingHandler);
}

void SceneContexts::Build(Scene& scene, const Template& contents, DiContainer& parent)
{
    // Stored before the tree is built, so Find already answers for this scene while its installers
    // run.
    m_contexts.push_back(std::make_unique<SceneContext>(scene, parent));
    // The context is held by pointer, so this reference stays valid even if m_contexts
    // reallocates.
    DiContainer& container = m_contexts.back()->Container();
    // Taken before the tree is built, so the request is used up even if the callback never runs.
    ExtraBindings extra = TakeExtraBindings(scene.Name());
    contents.Instantiate([&](SceneObject& root) {
        if (extra) extra(container);
        for (MonoInstaller* installer : root.GetComponents<MonoInstaller>()) container.Install(*installer);
        for (Behaviour* behaviour : root.GetComponentsInChildren<Behaviour>(true)) container.QueueForInject(*behaviour);
        container.Start();
    });
}

void SceneContexts::AddExtraBindings(std::string sceneName, ExtraBindings bindings)
{
    m_pending.push_back({std::move(sceneName), std::move(bindings)});
}

void SceneContexts::DropExtraBindings(std::string_view sceneName)
{
    // Searches from the back to drop the newest request of that name, whereas TakeExtraBindings
    // serves the oldest first.
    const auto found = std::find_if(m_pending.rbegin(), m_pending.rend(), [&](const auto& p) { return p.sceneName == sceneName; });
    // A reverse iterator's base lies one past its element: for a match at index 1, found.base() is
    // index 2 and std::next(found).base() is index 1, the one to erase.
    if (found != m_pending.rend()) m_pending.erase(std::next(found).base());
}

SceneContext* SceneContexts::Find(const Scene& scene) const
{
    for (const auto& context : m_contexts)
        if (&context->GetScene() == &scene) return context.get();
    return nullptr;
}

SceneContexts::ExtraBindings SceneContexts::TakeExtraBindings(std::string_view sceneName)
{
    const auto found = std::find_if(m_pending.begin(), m_pending.end(), [&](const auto& p) { return p.sceneName == sceneName; });
    if (found == m_pending.end()) return {};
    ExtraBindings bindings = std::move(found->bindings);
    m_pending.erase(found);
    return bindings;
}

void SceneContexts::OnSceneUnloading(Scene& scene)
{
    const auto found = std::find_if(m_contexts.begin(), m_contexts.end(), [&](const auto& c) { return &c->GetScene() == &scene; });
    // Erasing destroys the container too. A scene that was not filled through Build has no entry
    // and is ignored.
    if (found != m_contexts.end()) m_contexts.erase(found);
}

} // namespace engine
