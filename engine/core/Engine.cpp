#include "engine/core/Engine.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include <cassert>

namespace engine {
namespace {

Engine* g_current = nullptr;

} // namespace

Engine::Engine()
    : m_previous(g_current)
{
    g_current = this;
}

Engine::~Engine()
{
    m_scenes.DestroyAll();
    m_routines.StopAll();
    while (!m_extensions.empty()) m_extensions.pop_back();
    g_current = m_previous;
}

Engine& Engine::Current()
{
    assert(g_current && "no engine is running");
    return *g_current;
}

bool Engine::HasCurrent()
{
    return g_current != nullptr;
}

// The order of one frame. Everything that says "next frame" or "end of frame" means a place here.
void Engine::Step()
{
    m_time.BeginFrame();
    m_scenes.ProcessOperations();
    m_hooks.Run(FramePhase::Input);

    m_behaviours.RunStarts();
    for (int steps = m_time.TakeFixedSteps(); steps > 0; --steps) {
        m_behaviours.RunFixedUpdate();
        m_hooks.Run(FramePhase::FixedStep); // physics, then its contact events
    }

    m_behaviours.RunStarts();
    m_behaviours.RunUpdate();
    m_hooks.Run(FramePhase::Update);

    m_routines.Step();

    m_hooks.Run(FramePhase::Animation);
    m_hooks.Run(FramePhase::InverseKinematics);

    m_behaviours.RunLateUpdate();
    m_hooks.Run(FramePhase::LateUpdate);

    RunQueuedActions();
    RunDeferredDestroys();
}

void Engine::StepFrames(int frames)
{
    for (int i = 0; i < frames; ++i) Step();
}

bool Engine::StepUntil(const std::function<bool()>& condition, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void Engine::RunNextFrame(std::function<void()> action)
{
    m_queue.push_back({m_time.FrameCount() + 1, std::move(action)});
}

void Engine::RunAtEndOfFrame(std::function<void()> action)
{
    const std::int64_t due = m_drainingQueue ? m_time.FrameCount() + 1 : m_time.FrameCount();
    m_queue.push_back({due, std::move(action)});
}

void Engine::RunQueuedActions()
{
    if (m_queue.empty()) return;
    const std::int64_t frame = m_time.FrameCount();
    m_drainingQueue = true;
    m_queueBuffer.swap(m_queue);
    // Actions not yet due go back first, so they stay ahead of anything queued while draining.
    for (QueuedAction& queued : m_queueBuffer)
        if (queued.dueFrame > frame) m_queue.push_back(std::move(queued));
    for (QueuedAction& queued : m_queueBuffer)
        if (queued.dueFrame <= frame && queued.action) queued.action();
    m_queueBuffer.clear();
    m_drainingQueue = false;
}

void Engine::Destroy(Object& object)
{
    m_pendingDestroys.push_back(object.Id());
}

void Engine::DestroyImmediate(Object& object)
{
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        if (sceneObject->IsDestroying()) return;
        const bool wasActive = sceneObject->ActiveInHierarchy();
        sceneObject->MarkDestroying();
        if (wasActive) sceneObject->PropagateActivation(false);
        sceneObject->CallOnDestroy();
        sceneObject->Detach().reset();
        return;
    }
    if (dynamic_cast<Transform*>(&object)) {
        Log::Error("A Transform cannot be destroyed; destroy its scene object instead");
        return;
    }
    if (auto* component = dynamic_cast<Component*>(&object)) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) m_behaviours.Destroy(*behaviour);
        component->GetSceneObject().RemoveComponent(*component);
    }
}

void Engine::RunDeferredDestroys()
{
    // An OnDestroy may destroy more; those go in this same pass.
    for (std::size_t i = 0; i < m_pendingDestroys.size(); ++i)
        if (Object* object = Object::Find(m_pendingDestroys[i])) DestroyImmediate(*object);
    m_pendingDestroys.clear();
}

void Engine::KeepAlive(SceneObject& object)
{
    SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    Scene& keepAlive = m_scenes.KeepAliveScene();
    if (root->GetScene() != &keepAlive) root->MoveTo(nullptr, &keepAlive, keepAlive.RootCount());
}

void Engine::SetPaused(bool paused)
{
    m_behaviours.BroadcastPause(paused);
}

void Engine::Quit()
{
    m_behaviours.BroadcastQuit();
}

void Destroy(Object* object)
{
    if (object) Engine::Current().Destroy(*object);
}

void DestroyImmediate(Object* object)
{
    if (object) Engine::Current().DestroyImmediate(*object);
}

} // namespace engine
