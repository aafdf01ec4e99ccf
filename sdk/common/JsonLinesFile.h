#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace sdk {

// A file in the data directory that grows by one JSON object a line. Each line is flushed as
// it is written, so a crash loses nothing that was already written.
class JsonLinesFile {
public:
    // Opens (or creates) the file for appending; nullptr after logging when it cannot. Errors
    // read "<owner>: cannot open <what> '<path>'".
    static std::unique_ptr<JsonLinesFile> Open(std::filesystem::path path, std::string owner, std::string what);

    void Append(const nlohmann::ordered_json& line);

    const std::filesystem::path& Path() const { return m_path; }

private:
    JsonLinesFile(std::filesystem::path path, std::ofstream stream, std::string owner, std::string what);

    std::filesystem::path m_path;
    std::string m_owner;
    std::string m_what;
    std::ofstream m_stream;
    bool m_reportedWriteError = false;
};

} // namespace sdk
