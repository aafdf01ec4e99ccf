#pragma once

#include "sdk/common/CallLog.h"

#include <string_view>

namespace sdk {

class AnalyticsSink;

// The native plug-in of the Amplitude-style client: static calls with the client's instance
// name first. Events arrive as JSON text and go to the sink under "amplitude".
class AmplitudePlugin {
public:
    static constexpr std::string_view ServiceName = "amplitude";

    explicit AmplitudePlugin(AnalyticsSink* sink);

    // The plug-in the process has loaded, or nullptr on a platform without it.
    static AmplitudePlugin* Loaded();
    static void Load(AmplitudePlugin* plugin);

    void init(std::string_view instanceName, std::string_view url, std::string_view apiKey);
    void enableForegroundTracking(std::string_view instanceName);
    void setTrackingOptions(std::string_view instanceName, std::string_view json);
    // A text that is not a JSON object is recorded as a call and sends nothing.
    void logEvent(std::string_view instanceName, std::string_view evt, std::string_view json);
    void trackSessionEvents(std::string_view instanceName, bool enabled);

    const CallLog& Calls() const { return m_calls; }

private:
    AnalyticsSink* m_sink;
    CallLog m_calls;
};

} // namespace sdk
