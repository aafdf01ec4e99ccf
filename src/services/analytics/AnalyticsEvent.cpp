/*
 * Builds an event by chained additions and renders it as one line of text.
 */
#include "services/analytics/AnalyticsEvent.h"

#include <utility>

namespace Orvex::Core::Analytics {

AnalyticsEvent::AnalyticsEvent(std::string name, AnalyticsParameters parameters)
    : m_name(std::move(name))
    , m_parameters(std::move(parameters))
{
}

AnalyticsEvent& AnalyticsEvent::AddParameter(std::string parameterName, AnalyticsValue value)
{
    m_parameters.Add(std::move(parameterName), std::move(value));
    return *this;
}

std::string AnalyticsEvent::ToString() const
{
    std::string text = m_name + " (";
    const char* separator = "";
    for (const auto& [key, value] : m_parameters) {
        text += separator;
        // Quotes inside a key or value are not escaped, so the result is for reading, not for
        // parsing as JSON.
        text += '"' + key + "\": \"" + ToText(value) + '"';
        separator = ", ";
    }
    text += ')';
    return text;
}

} // namespace Orvex::Core::Analytics
