#pragma once

#include "services/analytics/AnalyticsParameters.h"

#include <string>

namespace Orvex::Core::Analytics {

// An event record: a snake_case name and its parameters.
class AnalyticsEvent {
public:
    explicit AnalyticsEvent(std::string name, AnalyticsParameters parameters = {});

    const std::string& Name() const { return m_name; }
    const AnalyticsParameters& Parameters() const { return m_parameters; }

    // Chains: AnalyticsEvent("x").AddParameter("a", 1).AddParameter("b", "c").
    AnalyticsEvent& AddParameter(std::string parameterName, AnalyticsValue value);

    // As log lines show it: name ("key": "value", "key": "value"), or name () without parameters.
    std::string ToString() const;

private:
    std::string m_name;
    AnalyticsParameters m_parameters;
};

} // namespace Orvex::Core::Analytics
