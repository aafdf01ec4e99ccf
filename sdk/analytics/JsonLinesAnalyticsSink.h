#pragma once

#include "sdk/analytics/AnalyticsSink.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

namespace sdk {

// Appends one JSON line per event to the event log in the data directory. Each line is flushed
// as it is written, so a crash loses nothing that was already sent.
class JsonLinesAnalyticsSink : public AnalyticsSink {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";

    // Opens (or creates) FileName in the directory for appending; nullptr after logging when it cannot.
    static std::unique_ptr<JsonLinesAnalyticsSink> Open(const std::filesystem::path& dataDirectory);

    void LogEvent(std::string_view service, std::string_view eventName, const nlohmann::ordered_json& parameters) override;

    const std::filesystem::path& Path() const { return m_path; }

private:
    JsonLinesAnalyticsSink(std::filesystem::path path, std::ofstream stream);

    std::filesystem::path m_path;
    std::ofstream m_stream;
    bool m_reportedWriteError = false;
};

} // namespace sdk
