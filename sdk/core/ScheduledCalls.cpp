/*
 * Runs actions after a real-time delay, holding each timer's subscription in a map under its own
 * id until it fires or is cancelled.
 */
#include "sdk/core/ScheduledCalls.h"

#include "engine/reactive/Observables.h"

#include <algorithm>
#include <utility>

namespace sdk {

ScheduledCalls::~ScheduledCalls()
{
    CancelAll();
}

void ScheduledCalls::After(float seconds, std::function<void()> action)
{
    const std::uint64_t id = m_nextId++;
    m_pending[id] = engine::Observables::TimerRealtime(std::max(seconds, 0.0f))
                        .Subscribe([this, id, action = std::move(action)](const engine::Unit&) {
                            // Taken out before the action runs, so a CancelAll made inside the
                            // action does not dispose the timer that is firing.
                            auto done = m_pending.extract(id);
                            action();
                        });
}

void ScheduledCalls::CancelAll()
{
    for (auto& [id, subscription] : std::exchange(m_pending, {}))
        if (subscription) subscription->Dispose();
}

} // namespace sdk
