#pragma once

#include "sdk/analytics/AnalyticsSink.h"
#include "sdk/common/JsonLinesFile.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace sdk {

// Appends one JSON line per event to the event log in the data directory.
class JsonLinesAnalyticsSink : public AnalyticsSink {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";

    // Opens (or creates) FileName in the directory for appending; nullptr after logging when it cannot.
    static std::unique_ptr<JsonLinesAnalyticsSink> Open(const std::filesystem::path& dataDirectory);

    void LogEvent(std::string_view service, std::string_view eventName, const nlohmann::ordered_json& parameters) override;

    const std::filesystem::path& Path() const { return m_file->Path(); }

private:
    explicit JsonLinesAnalyticsSink(std::unique_ptr<JsonLinesFile> file);

    std::unique_ptr<JsonLinesFile> m_file;
};

} // namespace sdk
