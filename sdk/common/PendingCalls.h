#pragma once

#include "engine/reactive/Disposable.h"

#include <functional>
#include <vector>

namespace sdk {

// An SDK's answers that come later, on the frame clock of the running engine (real time, as a
// device's SDK ignores the game's time scale). Answers still pending when the owner goes are dropped.
class PendingCalls {
public:
    PendingCalls() = default;
    PendingCalls(const PendingCalls&) = delete;
    PendingCalls& operator=(const PendingCalls&) = delete;
    ~PendingCalls();

    // A zero delay answers on the next frame, never during the call.
    void After(double seconds, std::function<void()> answer);

private:
    std::vector<engine::Subscription> m_pending;
};

} // namespace sdk
