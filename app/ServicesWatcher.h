#pragma once

#include "EventLog.h"
#include "Transcript.h"

#include "engine/core/Event.h"
#include "engine/di/DiContainer.h"

#include <string>
#include <utility>
#include <vector>

namespace Orvex::Core::Analytics {
class UAEventsController;
}

namespace Orvex::Core::Firebase {
class FirebaseManager;
}

namespace app {

// Tells the transcript the launch number, how remote configuration went and which events the
// services were sent. Call Look once per frame.
class ServicesWatcher {
public:
    ServicesWatcher(engine::DiContainer& container, EventLog& events, Transcript& transcript);
    ~ServicesWatcher();

    void Look();

private:
    void OnConfigUpdated(bool isTimeOut);
    void WriteEvents();

    EventLog& m_eventLog;
    Transcript& m_transcript;
    Orvex::Core::Analytics::UAEventsController* m_uaEvents = nullptr;
    Orvex::Core::Firebase::FirebaseManager* m_firebase = nullptr;
    engine::Event<bool>::Id m_configUpdated = 0;
    bool m_launchTold = false;
    // Event name and the services it reached, in the order they were sent this frame.
    std::vector<std::pair<std::string, std::vector<std::string>>> m_events;
};

} // namespace app
