#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Handlers.h"
#include "engine/core/CallbackList.h"

#include <cstdint>
#include <memory>

namespace engine {

class Engine;
class Time;

// The reactive timers and per-frame ticks of one engine, all checked by a single Update hook.
// A timer ticks in the first frame whose time reaches its due time, and never in the frame it
// was added, so a zero delay means the next frame.
class FrameTimers : public std::enable_shared_from_this<FrameTimers> {
public:
    enum class Clock {
        Scaled,   // stands still at time scale 0
        Realtime, // ignores the time scale
    };

    // Made with the first timer of the engine; lives as long as the engine.
    static FrameTimers& Of(Engine& engine);

    explicit FrameTimers(Engine& engine);

    // Ticks 0 after delay seconds; with a positive period then 1, 2... each period after the
    // previous due time, so late frames never add up to drift. A one-shot completes after its tick.
    Subscription Add(Clock clock, double delay, double period, NextHandler<std::int64_t> onTick,
        CompletedHandler onCompleted);
    // Ticks with the frame count once per frame, from the next frame on.
    Subscription AddEveryFrame(NextHandler<std::int64_t> onTick);

    void Remove(std::uint64_t id);
    // Timers and ticks not yet ended or disposed.
    std::size_t PendingCount() const { return m_timers.LiveCount(); }

private:
    struct Timer {
        bool everyFrame;
        Clock clock;
        double firstDue;
        double period;
        std::int64_t ticks;
        std::int64_t addedFrame;
        NextHandler<std::int64_t> onTick;
        CompletedHandler onCompleted;
    };
    using Entry = CallbackList<Timer>::Entry;

    Subscription Track(Timer timer);
    void Run();
    void RunTimer(Entry& entry);
    double Now(Clock clock) const;

    const engine::Time& m_time;
    CallbackList<Timer> m_timers;
};

} // namespace engine
