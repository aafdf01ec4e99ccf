/*
 * Writes analytics events to a log file by wrapping each one in an AnalyticsRecord and appending
 * its JSON form.
 */
#include "sdk/analytics/JsonLinesAnalyticsSink.h"

#include "sdk/analytics/AnalyticsRecord.h"

#include <string>
#include <utility>

namespace sdk {

std::unique_ptr<JsonLinesAnalyticsSink> JsonLinesAnalyticsSink::Open(const std::filesystem::path& dataDirectory)
{
    auto file = JsonLinesFile::Open(dataDirectory / FileName, "Analytics", "the event log");
    if (!file) return nullptr;
    // The constructor is private, out of reach of std::make_unique. Open is its only caller, so
    // m_file is not null when LogEvent uses it.
    return std::unique_ptr<JsonLinesAnalyticsSink>(new JsonLinesAnalyticsSink(std::move(file)));
}

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::unique_ptr<JsonLinesFile> file)
    : m_file(std::move(file))
{
}

void JsonLinesAnalyticsSink::LogEvent(
    std::string_view service, std::string_view eventName, const nlohmann::ordered_json& parameters)
{
    m_file->Append(AnalyticsRecord{std::string(service), std::string(eventName), parameters}.ToJson());
}

} // namespace sdk
