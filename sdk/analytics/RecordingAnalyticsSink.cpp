/*
 * Stores copies of incoming events in one list, from which the queries build their results.
 */
#include "sdk/analytics/RecordingAnalyticsSink.h"

namespace sdk {

void RecordingAnalyticsSink::LogEvent(
    std::string_view service, std::string_view eventName, const nlohmann::ordered_json& parameters)
{
    m_records.push_back({std::string(service), std::string(eventName), parameters});
}

std::vector<AnalyticsRecord> RecordingAnalyticsSink::RecordsOf(std::string_view service) const
{
    std::vector<AnalyticsRecord> records;
    // Returns copies in arrival order, which stay valid after Clear or further events; a service
    // that received nothing gives an empty list.
    for (const AnalyticsRecord& record : m_records)
        if (record.service == service) records.push_back(record);
    return records;
}

std::vector<std::string> RecordingAnalyticsSink::Lines() const
{
    std::vector<std::string> lines;
    lines.reserve(m_records.size());
    for (const AnalyticsRecord& record : m_records) lines.push_back(record.ToJsonLine());
    return lines;
}

} // namespace sdk
