/*
 * Joins nested coroutines into one RoutineTask and records what that task waits for. Awaiting a
 * child routine makes it the task's leaf and transfers control to it; when it ends, its final
 * awaiter makes the parent the leaf again. A wait passes through await_transform, which fills in
 * the shared task, and the runner later reads those fields to decide when to resume the leaf.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <exception>

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (m_handle) m_handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept
{
    promise_type& child = m_handle.promise();
    // A nested routine has no task until it is awaited, and its own waits write through this
    // pointer, so it must be set before the child runs.
    child.task = parent.promise().task;
    child.continuation = parent;
    child.task->leaf = m_handle;
    child.task->wait = RoutineTask::WaitKind::None;
    return m_handle;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept
{
    promise_type& promise = finished.promise();
    // A stopped task must not continue its parent. The no-op coroutine returns control to the
    // runner's resume call, which then finishes the task.
    if (promise.continuation && !promise.task->stopped) {
        promise.task->leaf = promise.continuation;
        return promise.continuation;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception()
{
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("Routine stopped by an exception: {}", error.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
    task->stopped = true;
}

namespace {

void Wait(RoutineTask& task, RoutineTask::WaitKind kind, double until = 0.0)
{
    task.wait = kind;
    task.waitFrame = task.runner->GetTime().FrameCount();
    task.waitUntil = until;
}

} // namespace

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame)
{
    Wait(*task, RoutineTask::WaitKind::Frame);
    return {false};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Seconds wait)
{
    // The deadline is absolute: at 10 seconds elapsed, a wait of 2 stores 12.
    Wait(*task, RoutineTask::WaitKind::ScaledTime, task->runner->GetTime().Elapsed() + wait.seconds);
    return {false};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(RealSeconds wait)
{
    Wait(*task, RoutineTask::WaitKind::RealTime, task->runner->GetTime().RealtimeSinceStartup() + wait.seconds);
    return {false};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::WaitUntil(std::function<bool()> predicate)
{
    // A predicate that already holds skips the suspension, so the task's wait fields stay
    // untouched.
    if (predicate()) return {true};
    Wait(*task, RoutineTask::WaitKind::Predicate);
    task->predicate = std::move(predicate);
    return {false};
}

} // namespace engine
