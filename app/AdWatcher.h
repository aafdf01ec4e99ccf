#pragma once

#include "Transcript.h"

#include "engine/di/DiContainer.h"

#include <functional>
#include <string>
#include <vector>

namespace sdk {
class MoPubSdk;
}

namespace Orvex::Core::Ads {
class AbstractAdManager;
}

namespace app {

// Tells the transcript how the device-service steps of start-up end, when the ad SDK starts
// (with its networks), and each ad that loads, shows and ends, with its placement.
class AdWatcher {
public:
    AdWatcher(engine::DiContainer& container, sdk::MoPubSdk& sdk, Transcript& transcript);
    ~AdWatcher();
    AdWatcher(const AdWatcher&) = delete;
    AdWatcher& operator=(const AdWatcher&) = delete;

private:
    template <class Event, class Handler>
    void On(Event& event, Handler handler);
    void WatchSteps(engine::DiContainer& container);
    void WatchSdk(sdk::MoPubSdk& sdk);
    void WatchShows(engine::DiContainer& container);
    std::string Placement() const;

    Transcript& m_transcript;
    Orvex::Core::Ads::AbstractAdManager* m_manager = nullptr;
    std::vector<std::function<void()>> m_unsubscribe;
};

} // namespace app
