/*
 * Writes each event to the file first, then passes its service and name, without the parameters,
 * to the listener if one is set.
 */
#include "EventLog.h"

#include <utility>

namespace app {

std::unique_ptr<EventLog> EventLog::Open(const std::filesystem::path& dataDirectory)
{
    auto file = sdk::JsonLinesAnalyticsSink::Open(dataDirectory);
    if (!file) return nullptr;
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<EventLog>(new EventLog(std::move(file)));
}

EventLog::EventLog(std::unique_ptr<sdk::JsonLinesAnalyticsSink> file)
    : m_file(std::move(file))
{
}

void EventLog::LogEvent(std::string_view service, std::string_view eventName, const nlohmann::ordered_json& parameters)
{
    m_file->LogEvent(service, eventName, parameters);
    if (m_listener) m_listener(service, eventName);
}

} // namespace app
