/*
 * Records each report and forwards it to the sink unless sending is switched off or there is no
 * sink.
 */
#include "sdk/appmetrica/AppMetrica.h"

#include "sdk/analytics/AnalyticsSink.h"

#include <fmt/format.h>

namespace sdk {

AppMetrica::AppMetrica(AnalyticsSink* sink)
    : m_sink(sink)
{
}

void AppMetrica::ReportEvent(std::string_view message, const nlohmann::ordered_json& parameters)
{
    m_calls.Record(fmt::format("ReportEvent {}", message));
    // Events reported while sending is off are dropped, not held back for later.
    if (m_statisticsSending && m_sink) m_sink->LogEvent(ServiceName, message, parameters);
}

void AppMetrica::SetStatisticsSending(bool enabled)
{
    m_calls.Record(fmt::format("SetStatisticsSending {}", enabled));
    m_statisticsSending = enabled;
}

} // namespace sdk
