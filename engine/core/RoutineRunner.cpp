/*
 * Keeps the started routines in a vector, in start order, with a map from id to task for lookup.
 * Start runs a routine up to its first wait, and Step later resumes those whose wait is over.
 * Finish destroys the coroutine but leaves its task in the vector, marked stopped, until Compact
 * runs at the start of a later Step, so indices hold while routines start or stop one another.
 */
#include "engine/core/RoutineRunner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Simulated time is a sum of float steps; this keeps a wait of exactly N steps from ending a frame late.
constexpr double TimeTolerance = 1e-6;

} // namespace

RoutineRunner::RoutineRunner(const Time& time)
    : m_time(time)
{
}

RoutineRunner::~RoutineRunner()
{
    StopAll();
}

RoutineHandle RoutineRunner::Start(Routine routine, Behaviour* owner)
{
    if (!routine.Valid() || routine.Done()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->runner = this;
    task->id = m_nextId++;
    task->owner = owner;
    task->leaf = routine.m_handle;
    routine.m_handle.promise().task = task.get();
    task->routine = std::move(routine);
    if (owner) ++owner->m_routineCount;

    // The task lives on the heap, so this reference stays good when m_tasks grows during Resume.
    RoutineTask& started = *task;
    m_byId.emplace(started.id, &started);
    m_tasks.push_back(std::move(task));
    const RoutineHandle handle{started.id};
    // The routine may finish before its first wait, in which case the returned handle already
    // reads as not running.
    Resume(started);
    return handle;
}

void RoutineRunner::Stop(RoutineHandle handle)
{
    // Ids start at 1, so an empty handle finds nothing, as does one whose routine has ended.
    const auto found = m_byId.find(handle.id);
    if (found == m_byId.end()) return;
    RoutineTask& task = *found->second;
    task.stopped = true;
    // A routine that stops itself (or one that is up the call stack) is torn down when it suspends.
    if (task.executing == 0) Finish(task);
}

void RoutineRunner::StopAllOwnedBy(Behaviour& owner)
{
    if (owner.m_routineCount == 0) return;
    const ObjectId ownerId = owner.Id();
    for (std::size_t i = 0; i < m_tasks.size() && owner.m_routineCount > 0; ++i) {
        RoutineTask& task = *m_tasks[i];
        if (!task.stopped && task.owner.Id() == ownerId) Stop({task.id});
    }
}

void RoutineRunner::StopAll()
{
    for (std::size_t i = 0; i < m_tasks.size(); ++i)
        if (!m_tasks[i]->stopped) Stop({m_tasks[i]->id});
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const
{
    return m_byId.contains(handle.id);
}

void RoutineRunner::Step()
{
    if (m_needsCompact) Compact();
    // Routines started during this step ran their first step already; they wait for the next frame.
    const std::size_t count = m_tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *m_tasks[i];
        if (task.stopped) continue;
        // A non-zero index with an empty reference means that the owner existed and is gone.
        // Routines started without an owner pass this test and keep running.
        if (task.owner.Id().index != 0 && !task.owner) {
            Stop({task.id});
            continue;
        }
        if (IsDue(task)) Resume(task);
    }
}

bool RoutineRunner::IsDue(const RoutineTask& task) const
{
    if (m_time.FrameCount() <= task.waitFrame) return false;
    switch (task.wait) {
    case RoutineTask::WaitKind::None:
    case RoutineTask::WaitKind::Frame: return true;
    // With waitUntil 0.3 and a summed clock of 0.29999995, the tolerance lifts the left side to
    // 0.30000095 and the wait ends this frame.
    case RoutineTask::WaitKind::ScaledTime: return m_time.Elapsed() + TimeTolerance >= task.waitUntil;
    case RoutineTask::WaitKind::RealTime: return m_time.RealtimeSinceStartup() + TimeTolerance >= task.waitUntil;
    case RoutineTask::WaitKind::Predicate: return task.predicate();
    }
    return false;
}

void RoutineRunner::Resume(RoutineTask& task)
{
    // The old wait is cleared before resuming, because the routine's body records its next wait
    // during the call.
    task.wait = RoutineTask::WaitKind::None;
    task.predicate = nullptr;
    // While this count is above zero, Stop only marks the task, since a coroutine must not be
    // destroyed while it runs.
    ++task.executing;
    task.leaf.resume();
    --task.executing;
    if (task.executing == 0 && (task.stopped || task.routine.Done())) Finish(task);
}

void RoutineRunner::Finish(RoutineTask& task)
{
    // Removing the id first makes a second call return here, so the owner's count drops only once
    // per routine.
    if (m_byId.erase(task.id) == 0) return;
    task.stopped = true;
    if (Behaviour* owner = task.owner.Get()) --owner->m_routineCount;
    // Destroying the outermost coroutine also destroys the nested Routine objects held in its
    // frame, and with them their coroutines.
    task.routine = Routine();
    task.predicate = nullptr;
    m_needsCompact = true;
}

void RoutineRunner::Compact()
{
    std::erase_if(m_tasks, [](const std::unique_ptr<RoutineTask>& task) { return task->stopped; });
    m_needsCompact = false;
}

} // namespace engine
