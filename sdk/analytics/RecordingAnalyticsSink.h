#pragma once

#include "sdk/analytics/AnalyticsRecord.h"
#include "sdk/analytics/AnalyticsSink.h"

#include <string>
#include <vector>

namespace sdk {

// Keeps every event in memory, in arrival order, so tests can read what each service got.
class RecordingAnalyticsSink : public AnalyticsSink {
public:
    void LogEvent(std::string_view service, std::string_view eventName, const nlohmann::ordered_json& parameters) override;

    const std::vector<AnalyticsRecord>& Records() const { return m_records; }
    // The records one service received.
    std::vector<AnalyticsRecord> RecordsOf(std::string_view service) const;
    // The records as the event log file would hold them.
    std::vector<std::string> Lines() const;
    void Clear() { m_records.clear(); }

private:
    std::vector<AnalyticsRecord> m_records;
};

} // namespace sdk
