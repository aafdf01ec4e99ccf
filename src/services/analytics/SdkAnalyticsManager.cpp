/*
 * Turns one analytics event into an ordered JSON object and hands it to the sink under the name of
 * the service given at construction. Inject has to run before events can leave, because SendEvent
 * drops an event while there is no sink.
 */
#include "services/analytics/SdkAnalyticsManager.h"

#include "sdk/analytics/AnalyticsSink.h"

#include "engine/di/Injector.h"
#include "engine/serialization/JsonCodec.h"

#include <type_traits>

namespace Orvex::Core::Analytics {
namespace {

nlohmann::ordered_json ToJson(const AnalyticsValue& value)
{
    return std::visit(
        [](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            nlohmann::ordered_json json;
            // A value that holds nothing becomes JSON null, so its key still appears in the
            // record.
            if constexpr (std::is_same_v<T, std::monostate>) json = nullptr;
            // Written with its own shortest digits, so 0.1f arrives as 0.1.
            else if constexpr (std::is_same_v<T, float>) engine::JsonCodec<float>::Write(held, json);
            else json = held;
            return json;
        },
        value);
}

} // namespace

SdkAnalyticsManager::SdkAnalyticsManager(Analytics::AnalyticsType service)
    : m_service(service)
{
}

void SdkAnalyticsManager::Inject(engine::Injector& injector)
{
    AnalyticsManager::Inject(injector);
    injector.Get(m_sink);
}

void SdkAnalyticsManager::SendEvent(const std::string& customEvent, const AnalyticsParameters& customEventParams)
{
    if (!m_sink) return;
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // Keys go in one by one, so the record lists them in the order of the parameters.
    for (const auto& [key, value] : customEventParams) parameters[key] = ToJson(value);
    m_sink->LogEvent(ServiceName(m_service), customEvent, parameters);
}

} // namespace Orvex::Core::Analytics
