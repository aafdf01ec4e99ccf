/*
 * Plays the Facebook SDK's start and records the calls made to it. The outcome given to the
 * constructor decides whether Init ends initialised, and that state gates what LogAppEvent passes
 * to the sink.
 */
#include "sdk/facebook/FacebookSdk.h"

#include "sdk/analytics/AnalyticsSink.h"

#include <fmt/format.h>

#include <utility>

namespace sdk {

FacebookSdk::FacebookSdk(AnalyticsSink* sink, InitOutcome outcome, double initSeconds)
    : m_sink(sink)
    , m_outcome(outcome)
    , m_initSeconds(initSeconds)
    , m_initialized(outcome == InitOutcome::AlreadyInitialised)
{
}

void FacebookSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity)
{
    m_calls.Record("Init");
    m_onHideUnity = std::move(onHideUnity);
    m_pending.After(m_initSeconds, [this, onInitComplete = std::move(onInitComplete)] {
        // A failed start leaves the flag as it was but still runs onInitComplete, so the callback
        // has to ask IsInitialized for the result.
        if (m_outcome != InitOutcome::Fails) m_initialized = true;
        if (onInitComplete) onInitComplete();
    });
}

void FacebookSdk::ActivateApp()
{
    m_calls.Record("ActivateApp");
}

void FacebookSdk::LogAppEvent(std::string_view logEvent, float valueToSum, const nlohmann::ordered_json& parameters)
{
    m_calls.Record(fmt::format("LogAppEvent {} {}", logEvent, valueToSum));
    // The call is recorded either way, but valueToSum appears only in that record; the sink gets
    // the parameters alone.
    if (m_initialized && m_sink) m_sink->LogEvent(ServiceName, logEvent, parameters);
}

void FacebookSdk::SetAutoLogAppEventsEnabled(bool enabled)
{
    m_calls.Record(fmt::format("SetAutoLogAppEventsEnabled {}", enabled));
}

void FacebookSdk::SetAdvertiserIDCollectionEnabled(bool enabled)
{
    m_calls.Record(fmt::format("SetAdvertiserIDCollectionEnabled {}", enabled));
}

} // namespace sdk
