#include "engine/reactive/FrameTimers.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Simulated time is a sum of float steps; this keeps a wait of exactly N steps from ending a frame late.
constexpr double TimeTolerance = 1e-6;

} // namespace

FrameTimers& FrameTimers::Of(Engine& engine)
{
    return engine.Extension<FrameTimers>();
}

FrameTimers::FrameTimers(Engine& engine)
    : m_time(engine.Time())
{
    engine.Stages().Add(FrameStage::Update, StageOrder::Timers, [this] { Run(); });
}

Subscription FrameTimers::Add(
    Clock clock, double delay, double period, NextHandler<std::int64_t> onTick, CompletedHandler onCompleted)
{
    return Track({false, clock, Now(clock) + std::max(delay, 0.0), period, 0, m_time.FrameCount(), std::move(onTick),
        std::move(onCompleted)});
}

Subscription FrameTimers::AddEveryFrame(NextHandler<std::int64_t> onTick)
{
    return Track({true, Clock::Scaled, 0.0, 0.0, 0, m_time.FrameCount(), std::move(onTick), {}});
}

Subscription FrameTimers::Track(Timer timer)
{
    return Disposable::FromConnection(m_timers.Add(std::move(timer)));
}

void FrameTimers::Remove(std::uint64_t id)
{
    m_timers.Remove(id);
}

void FrameTimers::Run()
{
    const std::int64_t frame = m_time.FrameCount();
    m_timers.ForEachEntry([this, frame](Entry& entry) {
        Timer& timer = entry.slot;
        if (frame <= timer.addedFrame) return;
        if (timer.everyFrame) {
            if (timer.onTick) timer.onTick(frame);
            return;
        }
        RunTimer(entry);
    });
}

void FrameTimers::RunTimer(Entry& entry)
{
    Timer& timer = entry.slot;
    const double now = Now(timer.clock) + TimeTolerance;
    // A frame longer than the period owes several ticks; each is sent, so the count keeps up with time.
    while (entry.IsLive() && now >= timer.firstDue + static_cast<double>(timer.ticks) * timer.period) {
        const std::int64_t tick = timer.ticks++;
        if (timer.onTick) timer.onTick(tick);
        if (timer.period > 0.0 || !entry.IsLive()) continue;
        const CompletedHandler& onCompleted = timer.onCompleted;
        Remove(entry.Id());
        if (onCompleted) onCompleted();
    }
}

double FrameTimers::Now(Clock clock) const
{
    return clock == Clock::Scaled ? m_time.Elapsed() : m_time.RealtimeSinceStartup();
}

} // namespace engine
