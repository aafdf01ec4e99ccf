/*
 * Advances simulated time frame by frame and derives a wall clock from it. BeginFrame grows the
 * scaled and unscaled totals, TakeFixedStep uses up the scaled one, and WallClock adds unscaled
 * time to a base instant.
 */
#include "engine/core/Time.h"

#include <ctime>

namespace engine {

void Time::BeginFrame()
{
    ++m_frameCount;
    m_unscaledDeltaTime = m_frameStep;
    m_deltaTime = m_frameStep * m_timeScale;
    m_unscaledElapsed += m_unscaledDeltaTime;
    m_elapsed += m_deltaTime;
}

// With 1/60 s frames and a 0.02 s step, frame one (0.0167) gives no step and frame two (0.0333)
// gives one, as a second needs 0.04.
bool Time::TakeFixedStep()
{
    // The small tolerance keeps float steps from drifting a step late.
    if (m_fixedStep <= 0.0f || m_fixedElapsed + m_fixedStep > m_elapsed + 1e-9) return false;
    m_fixedElapsed += m_fixedStep;
    return true;
}

namespace {

std::chrono::minutes SystemLocalOffset()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

} // namespace

WallClock::WallClock(const Time& time)
    : m_time(time)
    , m_base(std::chrono::system_clock::now())
    , m_baseRealtime(time.RealtimeSinceStartup())
    , m_localOffset(SystemLocalOffset())
{
}

WallClock::TimePoint WallClock::UtcNow() const
{
    const auto sinceBase = std::chrono::duration<double>(m_time.RealtimeSinceStartup() - m_baseRealtime);
    return m_base + std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceBase);
}

WallClock::TimePoint WallClock::Now() const
{
    return UtcNow() + m_localOffset;
}

void WallClock::SetUtcNow(TimePoint now)
{
    // Base and reading move together, so UtcNow continues from exactly the given instant.
    m_base = now;
    m_baseRealtime = m_time.RealtimeSinceStartup();
}

} // namespace engine
