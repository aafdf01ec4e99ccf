#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace engine {

// The fixed places in a frame where engine systems (physics, tweens, reactive timers,
// animators...) plug in. The order of a frame is written once, in Engine::Step.
enum class FramePhase {
    Input,
    FixedStep,         // once per fixed step, after the behaviours' fixed update
    Update,            // after the behaviours' update
    Animation,
    InverseKinematics,
    LateUpdate,        // after the behaviours' after-animation update
    Count
};

using HookId = std::uint64_t;

class FrameHooks {
public:
    HookId Add(FramePhase phase, std::function<void()> hook);
    // Safe to call from inside a running hook; a removed hook is not called again.
    void Remove(HookId id);
    void Run(FramePhase phase);

private:
    struct Entry {
        HookId id;
        std::function<void()> hook;
    };
    // A deque keeps entries in place while hooks add new ones during a run.
    std::deque<Entry> m_phases[static_cast<int>(FramePhase::Count)];
    HookId m_nextId = 1;
    int m_running = 0;
    bool m_removedWhileRunning = false;
};

} // namespace engine
