#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;
class Time;

// One started routine: the outermost coroutine, the innermost one now running, and its wait.
struct RoutineTask {
    enum class WaitKind { None, Frame, ScaledTime, RealTime, Predicate };

    RoutineRunner* runner = nullptr;
    std::uint64_t id = 0;
    Ref<Behaviour> owner;
    Routine routine;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    std::int64_t waitFrame = 0;
    double waitUntil = 0.0;
    std::function<bool()> predicate;
    int executing = 0;
    bool stopped = false;
};

// Steps every running routine once per frame, in the order they were started.
class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time);
    ~RoutineRunner();

    RoutineHandle Start(Routine routine, Behaviour* owner = nullptr);
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(Behaviour& owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const { return m_byId.size(); }

    // The routines phase of a frame.
    void Step();

    const Time& GetTime() const { return m_time; }

private:
    void Resume(RoutineTask& task);
    bool IsDue(const RoutineTask& task) const;
    void Finish(RoutineTask& task);
    void Compact();

    const Time& m_time;
    std::vector<std::unique_ptr<RoutineTask>> m_tasks;
    std::unordered_map<std::uint64_t, RoutineTask*> m_byId;
    std::uint64_t m_nextId = 1;
    bool m_needsCompact = false;
};

} // namespace engine
