#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Simulated time of the frame loop. A frame always advances by FrameStep() of unscaled time,
// so a run is deterministic however fast the machine is.
class Time {
public:
    static constexpr float DefaultFrameStep = 1.0f / 60.0f;
    static constexpr float DefaultFixedStep = 0.02f;

    float DeltaTime() const { return m_deltaTime; }
    float UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
    // Scaled time since start, in seconds.
    double Elapsed() const { return m_elapsed; }
    double UnscaledElapsed() const { return m_unscaledElapsed; }
    // Real time since start: the unscaled simulated time, independent of the time scale.
    double RealtimeSinceStartup() const { return m_unscaledElapsed; }
    // Scaled time consumed by fixed steps so far.
    double FixedElapsed() const { return m_fixedElapsed; }
    std::int64_t FrameCount() const { return m_frameCount; }

    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale < 0.0f ? 0.0f : scale; }

    float FrameStep() const { return m_frameStep; }
    void SetFrameStep(float step) { m_frameStep = step; }
    float FixedStep() const { return m_fixedStep; }
    void SetFixedStep(float step) { m_fixedStep = step; }

    // What a device's display would be asked for (-1: the platform's default rate). The
    // simulated loop keeps its own frame step whatever is asked.
    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { m_targetFrameRate = framesPerSecond; }
    int VSyncCount() const { return m_vSyncCount; }
    void SetVSyncCount(int count) { m_vSyncCount = count; }

    // Called by the frame loop only.
    void BeginFrame();
    // Consumes one fixed step when scaled time has reached its end. Asked once per step, so a
    // fixed step changed during a step (slow motion) sizes the next one.
    bool TakeFixedStep();

private:
    float m_frameStep = DefaultFrameStep;
    float m_fixedStep = DefaultFixedStep;
    float m_timeScale = 1.0f;
    float m_deltaTime = 0.0f;
    float m_unscaledDeltaTime = 0.0f;
    double m_elapsed = 0.0;
    double m_unscaledElapsed = 0.0;
    double m_fixedElapsed = 0.0;
    std::int64_t m_frameCount = 0;
    int m_targetFrameRate = -1;
    int m_vSyncCount = 1;
};

// Wall clock that follows simulated real time from a base instant; tests set the base.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    explicit WallClock(const Time& time);

    TimePoint UtcNow() const;
    // Local time as a UTC instant shifted by the local offset.
    TimePoint Now() const;
    std::chrono::minutes LocalOffset() const { return m_localOffset; }

    void SetUtcNow(TimePoint now);
    void SetLocalOffset(std::chrono::minutes offset) { m_localOffset = offset; }

private:
    const Time& m_time;
    TimePoint m_base;
    double m_baseRealtime = 0.0;
    std::chrono::minutes m_localOffset{0};
};

} // namespace engine
