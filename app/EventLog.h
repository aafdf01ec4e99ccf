#pragma once

#include "sdk/analytics/AnalyticsSink.h"
#include "sdk/analytics/JsonLinesAnalyticsSink.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace app {

// Where the analytics SDKs of a play run deliver: "analytics.jsonl" in the data directory, and
// a listener that tells the transcript.
class EventLog : public sdk::AnalyticsSink {
public:
    using EventListener = std::function<void(std::string_view service, std::string_view eventName)>;

    // nullptr (after logging) when the file cannot be opened.
    static std::unique_ptr<EventLog> Open(const std::filesystem::path& dataDirectory);

    void LogEvent(std::string_view service, std::string_view eventName, const nlohmann::ordered_json& parameters) override;
    void SetEventListener(EventListener listener) { m_listener = std::move(listener); }

private:
    explicit EventLog(std::unique_ptr<sdk::JsonLinesAnalyticsSink> file);

    std::unique_ptr<sdk::JsonLinesAnalyticsSink> m_file;
    EventListener m_listener;
};

} // namespace app
