/*
 * Builds observables on the engine's frame loop. Their lambdas look up the current engine only
 * when subscribed to, so an observable can be made before the engine it will use. Timed and
 * per-frame sources return the FrameTimers subscription as it is. Queued and routine sources share
 * a SingleTick between the pending work and the handle, which holds it weakly and so does nothing
 * once the work is gone.
 */
#include "engine/reactive/Observables.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reactive/FrameTimers.h"

#include <memory>
#include <utility>

namespace engine::Observables {
namespace {

// Sources that send one tick and complete, unless disposed first.
struct SingleTick {
    NextHandler<Unit> onNext;
    CompletedHandler onCompleted;
    bool disposed = false;

    void Send()
    {
        if (!disposed && onNext) onNext(Unit{});
        // Checked again because onNext may dispose the subscription, and then completion must not
        // follow.
        if (!disposed && onCompleted) onCompleted();
        disposed = true;
    }
};

Observable<Unit> OneShot(FrameTimers::Clock clock, float seconds)
{
    return Observable<Unit>([clock, seconds](NextHandler<Unit> onNext, CompletedHandler onCompleted) {
        NextHandler<std::int64_t> onTick;
        // An empty handler stays empty: wrapped in a lambda it would look callable and throw when
        // the timer ticked.
        if (onNext) onTick = [onNext = std::move(onNext)](const std::int64_t&) { onNext(Unit{}); };
        return FrameTimers::Of(Engine::Current()).Add(clock, seconds, 0.0, std::move(onTick), std::move(onCompleted));
    });
}

Observable<Unit> Queued(void (Engine::*queue)(std::function<void()>))
{
    return Observable<Unit>([queue](NextHandler<Unit> onNext, CompletedHandler onCompleted) {
        const auto tick = std::make_shared<SingleTick>(SingleTick{std::move(onNext), std::move(onCompleted)});
        // The engine's queue cannot drop an action, so a disposed one runs and does nothing.
        (Engine::Current().*queue)([tick] { tick->Send(); });
        return Disposable::Create([weakTick = std::weak_ptr<SingleTick>(tick)] {
            if (const auto tick = weakTick.lock()) tick->disposed = true;
        });
    });
}

// Both parameters are taken by value so that they live in the coroutine's frame across the wait; a
// reference could dangle.
Routine RunToEnd(Routine routine, std::shared_ptr<SingleTick> tick)
{
    co_await std::move(routine);
    tick->Send();
}

} // namespace

Observable<Unit> Timer(float seconds)
{
    return OneShot(FrameTimers::Clock::Scaled, seconds);
}

Observable<Unit> TimerRealtime(float seconds)
{
    return OneShot(FrameTimers::Clock::Realtime, seconds);
}

Observable<std::int64_t> Interval(float seconds)
{
    if (seconds <= 0.0f) {
        Log::Error("An interval needs a positive period, not {} s", seconds);
        // Drops both handlers, so it never completes either.
        return Observable<std::int64_t>([](NextHandler<std::int64_t>, CompletedHandler) { return Disposable::Empty(); });
    }
    return Observable<std::int64_t>([seconds](NextHandler<std::int64_t> onNext, CompletedHandler onCompleted) {
        // The period doubles as the first delay: 0.5 ticks 0 at 0.5 s and 1 at 1 s. With a
        // positive period the timer never calls onCompleted.
        return FrameTimers::Of(Engine::Current())
            .Add(FrameTimers::Clock::Scaled, seconds, seconds, std::move(onNext), std::move(onCompleted));
    });
}

Observable<std::int64_t> EveryUpdate()
{
    return Observable<std::int64_t>([](NextHandler<std::int64_t> onNext, CompletedHandler) {
        return FrameTimers::Of(Engine::Current()).AddEveryFrame(std::move(onNext));
    });
}

Observable<Unit> NextFrame()
{
    return Queued(&Engine::RunNextFrame);
}

Observable<Unit> EndOfFrame()
{
    return Queued(&Engine::RunAtEndOfFrame);
}

Observable<Unit> FromRoutine(std::function<Routine()> start)
{
    return Observable<Unit>([start = std::move(start)](NextHandler<Unit> onNext, CompletedHandler onCompleted) {
        RoutineRunner& runner = Engine::Current().Routines();
        auto tick = std::make_shared<SingleTick>(SingleTick{std::move(onNext), std::move(onCompleted)});
        // Taken before tick is moved into the coroutine, which leaves no strong reference here to
        // outlast the routine.
        const std::weak_ptr<SingleTick> weakTick = tick;
        const RoutineHandle handle = runner.Start(RunToEnd(start(), std::move(tick)));
        if (!runner.IsRunning(handle)) return Disposable::Empty();
        // The routine's frame owns the tick, so while the tick lives the routine and its runner do too.
        return Disposable::Create([&runner, handle, weakTick] {
            if (const auto tick = weakTick.lock()) {
                // Set before stopping, so a dispose from inside onNext also holds back
                // onCompleted.
                tick->disposed = true;
                runner.Stop(handle);
            }
        });
    });
}

} // namespace engine::Observables
