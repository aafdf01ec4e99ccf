#pragma once

#include "engine/core/BehaviourScheduler.h"
#include "engine/core/FrameStages.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class Object;
class SceneObject;

// The frame loop and everything it drives. One engine is current at a time (the one constructed
// last); scene objects, behaviours and routines belong to it.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    engine::Time& Time() { return m_time; }
    engine::WallClock& WallClock() { return m_wallClock; }
    engine::Random& Random() { return m_random; }
    // Where engine systems register to run in a stage of every frame.
    FrameStages& Stages() { return m_stages; }
    SceneManager& Scenes() { return m_scenes; }
    RoutineRunner& Routines() { return m_routines; }
    BehaviourScheduler& Behaviours() { return m_behaviours; }

    // Runs one frame: the stages of FrameStage in order, then the queues and deferred destroys.
    void Step();
    void StepFrames(int frames);
    // Steps until the condition holds, at most maxFrames frames; true when it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames);

    // Runs in the queue phase of the next frame.
    void RunNextFrame(std::function<void()> action);
    // Runs in the queue phase of this frame, or of the next one when that phase is already under way.
    void RunAtEndOfFrame(std::function<void()> action);

    // Destroys at the end of the frame; the object stays usable until then.
    void Destroy(Object& object);
    void DestroyImmediate(Object& object);
    // Moves the object's root to the keep-alive scene, which no scene unload touches.
    void KeepAlive(SceneObject& object);

    void SetPaused(bool paused);
    void Quit();

    // A per-engine add-on (tween runner, reactive timers...): made from the engine on first use,
    // destroyed with it after every scene object, newest first.
    template <class T>
    T& Extension();

private:
    struct QueuedAction {
        std::int64_t dueFrame;
        std::function<void()> action;
    };

    void RunQueuedActions();
    void RunDeferredDestroys();

    engine::Time m_time;
    engine::WallClock m_wallClock{m_time};
    engine::Random m_random;
    FrameStages m_stages;
    RoutineRunner m_routines{m_time};
    BehaviourScheduler m_behaviours{m_routines};
    SceneManager m_scenes;
    std::vector<QueuedAction> m_queue;
    std::vector<QueuedAction> m_queueBuffer;
    bool m_drainingQueue = false;
    std::vector<ObjectId> m_pendingDestroys;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_extensions;
    Engine* m_previous = nullptr;
};

template <class T>
T& Engine::Extension()
{
    for (const auto& [type, extension] : m_extensions)
        if (type == typeid(T)) return *static_cast<T*>(extension.get());
    auto created = std::make_shared<T>(*this);
    T& reference = *created;
    m_extensions.emplace_back(typeid(T), std::move(created));
    return reference;
}

void Destroy(Object* object);
void DestroyImmediate(Object* object);

} // namespace engine
