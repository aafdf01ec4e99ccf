/*
 * Records the calls made to the analytics plug-in and passes well-formed events on to the sink.
 * Callers reach the plug-in through one process-wide pointer, which Load sets and Loaded returns;
 * apart from logEvent, the instance calls only leave a line in the call log.
 */
#include "sdk/amplitude/AmplitudePlugin.h"

#include "sdk/analytics/AnalyticsSink.h"

#include "engine/log/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sdk {
namespace {

// Not owned: whoever calls Load keeps the plug-in alive and passes nullptr before destroying it.
AmplitudePlugin* s_loaded = nullptr;

} // namespace

AmplitudePlugin::AmplitudePlugin(AnalyticsSink* sink)
    : m_sink(sink)
{
}

AmplitudePlugin* AmplitudePlugin::Loaded()
{
    return s_loaded;
}

void AmplitudePlugin::Load(AmplitudePlugin* plugin)
{
    s_loaded = plugin;
}

void AmplitudePlugin::init(std::string_view instanceName, std::string_view url, std::string_view apiKey)
{
    // The key is configuration, not a secret of the player's, but it has no business in a record.
    m_calls.Record(fmt::format("init {} {} (key of {} characters)", instanceName, url, apiKey.size()));
}

void AmplitudePlugin::enableForegroundTracking(std::string_view instanceName)
{
    m_calls.Record(fmt::format("enableForegroundTracking {}", instanceName));
}

void AmplitudePlugin::setTrackingOptions(std::string_view instanceName, std::string_view json)
{
    m_calls.Record(fmt::format("setTrackingOptions {} {}", instanceName, json));
}

void AmplitudePlugin::logEvent(std::string_view instanceName, std::string_view evt, std::string_view json)
{
    m_calls.Record(fmt::format("logEvent {} {}", instanceName, evt));
    auto properties = nlohmann::ordered_json::parse(json, nullptr, false);
    // A failed parse gives a discarded value, which is no object either, so this one test covers
    // broken text as well as arrays and plain values.
    if (!properties.is_object()) {
        engine::Log::Error("Amplitude: event '{}' has properties that are not a JSON object", evt);
        return;
    }
    // The instance name is not passed on, so events of different instances arrive under the same
    // service name.
    if (m_sink) m_sink->LogEvent(ServiceName, evt, properties);
}

void AmplitudePlugin::trackSessionEvents(std::string_view instanceName, bool enabled)
{
    m_calls.Record(fmt::format("trackSessionEvents {} {}", instanceName, enabled));
}

} // namespace sdk
