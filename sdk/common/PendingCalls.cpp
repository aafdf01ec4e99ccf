#include "sdk/common/PendingCalls.h"

#include "engine/core/Engine.h"
#include "engine/reactive/FrameTimers.h"

#include <utility>

namespace sdk {

PendingCalls::~PendingCalls()
{
    for (const engine::Subscription& pending : m_pending)
        if (pending) pending->Dispose();
}

void PendingCalls::After(double seconds, std::function<void()> answer)
{
    // Ended timers are harmless to dispose; dropping them keeps the list short.
    std::erase_if(m_pending, [](const engine::Subscription& pending) { return !pending; });
    auto& timers = engine::FrameTimers::Of(engine::Engine::Current());
    m_pending.push_back(timers.Add(
        engine::FrameTimers::Clock::Realtime, seconds, 0.0, [answer = std::move(answer)](std::int64_t) { answer(); }, {}));
}

} // namespace sdk
