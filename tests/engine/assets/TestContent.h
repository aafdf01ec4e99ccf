#pragma once

#include "tests/engine/storage/ScratchDirectory.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

// A 32-hex-digit asset id made from a small number, so tests can name assets 1, 2, 3...
inline std::string AssetId(unsigned number)
{
    return fmt::format("{:032x}", number);
}

// A content folder in a scratch directory: every Add writes the file and the catalogue.
class TestContent {
public:
    struct Entry {
        unsigned id;
        std::string address;
        std::vector<std::string> labels;
        std::string file;
        std::string kind;
    };

    TestContent() { WriteCatalogue(); }

    const std::filesystem::path& Root() const { return m_directory.Path(); }

    TestContent& Add(const Entry& entry, std::string_view text)
    {
        m_catalogue.push_back({{"id", AssetId(entry.id)}, {"address", entry.address}, {"labels", entry.labels}, {"file", entry.file},
            {"kind", entry.kind}});
        WriteCatalogue();
        return Write(entry.file, text);
    }
    // Writes (or rewrites) a file without listing it.
    TestContent& Write(const std::string& file, std::string_view text)
    {
        const std::filesystem::path path = Root() / file;
        std::filesystem::create_directories(path.parent_path());
        WriteFile(path, text);
        return *this;
    }

private:
    void WriteCatalogue() { WriteFile(Root() / "catalogue.json", nlohmann::ordered_json{{"assets", m_catalogue}}.dump(2)); }

    ScratchDirectory m_directory;
    nlohmann::ordered_json m_catalogue = nlohmann::ordered_json::array();
};

} // namespace engine::testing
