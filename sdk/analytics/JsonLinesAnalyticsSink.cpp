#include "sdk/analytics/JsonLinesAnalyticsSink.h"

#include "sdk/analytics/AnalyticsRecord.h"

#include "engine/log/Log.h"

#include <string>
#include <utility>

namespace sdk {

std::unique_ptr<JsonLinesAnalyticsSink> JsonLinesAnalyticsSink::Open(const std::filesystem::path& dataDirectory)
{
    std::filesystem::path path = dataDirectory / FileName;
    std::ofstream stream(path, std::ios::binary | std::ios::app);
    if (!stream) {
        engine::Log::Error("Analytics: cannot open the event log '{}'", path.string());
        return nullptr;
    }
    return std::unique_ptr<JsonLinesAnalyticsSink>(new JsonLinesAnalyticsSink(std::move(path), std::move(stream)));
}

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path path, std::ofstream stream)
    : m_path(std::move(path))
    , m_stream(std::move(stream))
{
}

void JsonLinesAnalyticsSink::LogEvent(
    std::string_view service, std::string_view eventName, const nlohmann::ordered_json& parameters)
{
    const AnalyticsRecord record{std::string(service), std::string(eventName), parameters};
    m_stream << record.ToJsonLine() << '\n';
    m_stream.flush();
    // Said once: a full disk would otherwise repeat it for every event.
    if (!m_stream && !m_reportedWriteError) {
        m_reportedWriteError = true;
        engine::Log::Error("Analytics: cannot write to the event log '{}'", m_path.string());
    }
}

} // namespace sdk
