#pragma once

#include "sdk/common/CallLog.h"

#include "sdk/common/PendingCalls.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string_view>

namespace sdk {

class AnalyticsSink;

// The Facebook SDK. How its start goes is set up front: it initialises after a delay on the
// frame clock, fails to, or was already initialised before the game asked.
class FacebookSdk {
public:
    static constexpr std::string_view ServiceName = "facebook";

    enum class InitOutcome { Initialises, Fails, AlreadyInitialised };

    explicit FacebookSdk(AnalyticsSink* sink, InitOutcome outcome = InitOutcome::Initialises, double initSeconds = 0.5);

    bool IsInitialized() const { return m_initialized; }
    // onInitComplete runs once the start has ended, initialised or not; onHideUnity is kept for
    // the SDK's own screens, which this build never shows.
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity);
    void ActivateApp();
    // Sent to the sink only once initialised, as the SDK would.
    void LogAppEvent(std::string_view logEvent, float valueToSum, const nlohmann::ordered_json& parameters);
    void SetAutoLogAppEventsEnabled(bool enabled);
    void SetAdvertiserIDCollectionEnabled(bool enabled);

    const CallLog& Calls() const { return m_calls; }

private:
    AnalyticsSink* m_sink;
    InitOutcome m_outcome;
    double m_initSeconds;
    bool m_initialized;
    std::function<void(bool)> m_onHideUnity;
    PendingCalls m_pending;
    CallLog m_calls;
};

} // namespace sdk
