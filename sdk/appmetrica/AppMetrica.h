#pragma once

#include "sdk/common/CallLog.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace sdk {

class AnalyticsSink;

// The AppMetrica SDK: events go to the sink under "appmetrica" while statistics sending is on.
class AppMetrica {
public:
    static constexpr std::string_view ServiceName = "appmetrica";

    explicit AppMetrica(AnalyticsSink* sink);

    void ReportEvent(std::string_view message, const nlohmann::ordered_json& parameters);
    void SetStatisticsSending(bool enabled);
    bool StatisticsSending() const { return m_statisticsSending; }

    const CallLog& Calls() const { return m_calls; }

private:
    AnalyticsSink* m_sink;
    bool m_statisticsSending = true;
    CallLog m_calls;
};

} // namespace sdk
