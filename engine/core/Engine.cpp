/*
 * Drives the frame: Step opens it, runs the stages, then the queued actions and last the deferred
 * destroys. The constructor registers the behaviour and routine systems as stage entries, so they
 * take their place among whatever else is registered there. Destroy only queues an id, and both it
 * and direct calls end in DestroyImmediate, which does the teardown. Engines nest through
 * g_current, so they must be destroyed in the reverse order of their construction.
 */
#include "engine/core/Engine.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include <cassert>

namespace engine {
namespace {

Engine* g_current = nullptr;

bool RefusedAsTransform(const Object& object)
{
    // A scene object always has its transform, as GetTransform returns a reference, so removing it
    // alone is refused.
    if (!dynamic_cast<const Transform*>(&object)) return false;
    Log::Error("A Transform cannot be destroyed; destroy its scene object instead");
    return true;
}

} // namespace

Engine::Engine()
    : m_previous(g_current)
{
    g_current = this;
    m_stages.Add(FrameStage::FixedUpdate, StageOrder::Behaviours, [this] { m_behaviours.RunFixedUpdate(); });
    m_stages.Add(FrameStage::Update, StageOrder::Behaviours, [this] { m_behaviours.RunUpdate(); });
    m_stages.Add(FrameStage::Routines, StageOrder::Routines, [this] { m_routines.Step(); });
    m_stages.Add(FrameStage::LateUpdate, StageOrder::Behaviours, [this] { m_behaviours.RunLateUpdate(); });
}

Engine::~Engine()
{
    // Scene objects go while this engine is still current and its routines and extensions exist,
    // since their teardown may call on them.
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
    m_stages.Run(FrameStage::Input);

    // Behaviours enabled since the last frame start before their first callback of either kind.
    m_behaviours.RunStarts();
    while (m_time.TakeFixedStep()) m_stages.RunRange(FrameStage::FixedUpdate, FrameStage::Contacts);

    // Repeated because a fixed step may have enabled further behaviours, which must start before
    // their first Update.
    m_behaviours.RunStarts();
    m_stages.RunRange(FrameStage::Update, FrameStage::LateUpdate);

    RunQueuedActions();
    RunDeferredDestroys();
}

void Engine::StepFrames(int frames)
{
    for (int i = 0; i < frames; ++i) Step();
}

bool Engine::StepUntil(const std::function<bool()>& condition, int maxFrames)
{
    // The condition is tested before each frame and once after the last: a limit of 3 means up to
    // 3 frames and 4 tests, and a limit of 0 tests without stepping.
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void Engine::RunNextFrame(std::function<void()> action)
{
    // Queued in frame 7 this is due in 8, so the queue phase of frame 7 puts it back.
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
    // Swapping lets actions queue more without disturbing the vector being walked, and reuses the
    // capacity of both.
    m_queueBuffer.swap(m_queue);
    // Actions not yet due go back first, so they stay ahead of anything queued while draining.
    for (QueuedAction& queued : m_queueBuffer)
        if (queued.dueFrame > frame) m_queue.push_back(std::move(queued));
    // Entries moved back above are still in the buffer with an emptied action, and the due test
    // passes over them.
    for (QueuedAction& queued : m_queueBuffer)
        if (queued.dueFrame <= frame && queued.action) queued.action();
    m_queueBuffer.clear();
    m_drainingQueue = false;
}

void Engine::Destroy(Object& object)
{
    // The flag keeps an object from being queued twice.
    if (object.m_destroyQueued || RefusedAsTransform(object)) return;
    object.m_destroyQueued = true;
    m_pendingDestroys.push_back(object.Id());
}

void Engine::DestroyImmediate(Object& object)
{
    if (RefusedAsTransform(object)) return;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        // Stops a second teardown when a callback below destroys the same object again.
        if (sceneObject->IsDestroying()) return;
        // Read before marking, so that deactivation is propagated only for an object that was
        // active when the call came.
        const bool wasActive = sceneObject->ActiveInHierarchy();
        sceneObject->MarkDestroying();
        if (wasActive) sceneObject->PropagateActivation(false);
        sceneObject->CallOnDestroy();
        // Deactivation and OnDestroy need the object whole, so it is released last; sceneObject
        // must not be used after this.
        sceneObject->Detach().reset();
        return;
    }
    if (auto* component = dynamic_cast<Component*>(&object)) {
        // The scheduler deals with the behaviour first, while it is still attached to its scene
        // object.
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) m_behaviours.Destroy(*behaviour);
        component->GetSceneObject().RemoveComponent(*component);
    }
}

// Holds ids rather than pointers, so an object destroyed at once after being queued is no longer
// found and is skipped. The loop goes by index because the vector may grow under it.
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
    // A root already there keeps its position; any other is appended after the existing roots,
    // bringing its whole hierarchy along.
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
