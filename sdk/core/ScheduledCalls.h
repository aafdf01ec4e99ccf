#pragma once

#include "engine/reactive/Disposable.h"

#include <cstdint>
#include <functional>
#include <map>

namespace sdk {

// What a stand-in will do later, on the frame clock's real time; whatever is still pending goes
// when the stand-in goes.
class ScheduledCalls {
public:
    ScheduledCalls() = default;
    ~ScheduledCalls();
    ScheduledCalls(const ScheduledCalls&) = delete;
    ScheduledCalls& operator=(const ScheduledCalls&) = delete;

    // A zero delay runs on the next frame.
    void After(float seconds, std::function<void()> action);
    void CancelAll();

private:
    std::map<std::uint64_t, engine::Subscription> m_pending;
    std::uint64_t m_nextId = 1;
};

} // namespace sdk
