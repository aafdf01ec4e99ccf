#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <optional>
#include <string>

namespace Orvex::Core::Ads {
class IAds;
}

namespace Orvex::GameCore {

// One interstitial on the way through the loop: it goes on at once when nothing is shown, else
// at the first of the closed and show-failed events. Both handlers go when it goes on, and when
// it is cancelled.
class InterstitialWait {
public:
    ~InterstitialWait() { Cancel(); }

    // Without a placement nothing is shown and `next` runs at once.
    void Start(Core::Ads::IAds& ads, std::optional<std::string> placement, std::function<void()> next);
    void Cancel();
    bool IsWaiting() const { return m_ads != nullptr; }

private:
    void OnAdEnded();

    Core::Ads::IAds* m_ads = nullptr;
    engine::Event<>::Id m_closedHandler = 0;
    engine::Event<>::Id m_failedHandler = 0;
    std::function<void()> m_next;
};

} // namespace Orvex::GameCore
