/*
 * Keeps one client object per name in a process-wide map and forwards calls, with that name, to
 * the plug-in. The forwarding calls write their log line first and then look the plug-in up
 * afresh, so nothing is held if it is absent. The lock covers the map only; a client's own
 * members, such as the logging flag, are read without it.
 */
#include "services/analytics/Amplitude.h"

#include "services/analytics/AnalyticsJson.h"

#include "sdk/amplitude/AmplitudePlugin.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

namespace CustomPlugins::AdsAndAnalytics::OrvexAds::Scripts {
namespace {

constexpr std::string_view DefaultInstanceKey = "$default_instance";

} // namespace

Amplitude& Amplitude::getInstance(std::optional<std::string> instanceName)
{
    // Null and empty share one map slot, so both return the same client.
    const std::string key = instanceName && !instanceName->empty() ? *instanceName : std::string(DefaultInstanceKey);
    std::lock_guard lock(instanceLock);
    if (!instances) instances = std::make_unique<std::map<std::string, std::unique_ptr<Amplitude>, std::less<>>>();
    // Clients are held by pointer, so a returned reference stays valid when the map grows.
    auto& slot = (*instances)[key];
    if (!slot) slot.reset(new Amplitude(std::move(instanceName)));
    return *slot;
}

Amplitude::Amplitude(std::optional<std::string> instanceName)
    : m_instanceName(std::move(instanceName))
{
    if (sdk::AmplitudePlugin::Loaded()) engine::Log::Info("construct instance");
}

std::string_view Amplitude::PluginName() const
{
    // No name becomes an empty view; the default map key is for the map alone and is not passed
    // on.
    return m_instanceName ? std::string_view(*m_instanceName) : std::string_view();
}

void Amplitude::Log(std::string_view message) const
{
    if (logging) engine::Log::Info(message);
}

void Amplitude::init(std::string_view url, std::string_view apiKey)
{
    Log(fmt::format("Amplitude init: {}", url));
    if (auto* plugin = sdk::AmplitudePlugin::Loaded()) {
        plugin->init(PluginName(), url, apiKey);
        plugin->enableForegroundTracking(PluginName());
    }
}

void Amplitude::setTrackingOptions(const TrackingOptions& trackingOptions)
{
    nlohmann::ordered_json options = nlohmann::ordered_json::object();
    // A name listed twice keeps its last value.
    for (const auto& [name, value] : trackingOptions) options[name] = value;
    const std::string json = options.dump();
    Log(fmt::format("Amplitude setTrackingOptions: {}", json));
    if (auto* plugin = sdk::AmplitudePlugin::Loaded()) plugin->setTrackingOptions(PluginName(), json);
}

void Amplitude::logEvent(std::string_view evt, const Orvex::Core::Analytics::AnalyticsParameters& properties)
{
    // Bytes that are not valid UTF-8 are replaced; with the default handler dump would throw on
    // them.
    const std::string json = Orvex::Core::Analytics::ToJson(properties).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    Log(fmt::format("Amplitude logEvent: {} {}", evt, json));
    if (auto* plugin = sdk::AmplitudePlugin::Loaded()) plugin->logEvent(PluginName(), evt, json);
}

void Amplitude::trackSessionEvents(bool enabled)
{
    Log(fmt::format("Amplitude trackSessionEvents: {}", enabled ? "True" : "False"));
    if (auto* plugin = sdk::AmplitudePlugin::Loaded()) plugin->trackSessionEvents(PluginName(), enabled);
}

} // namespace CustomPlugins::AdsAndAnalytics::OrvexAds::Scripts
