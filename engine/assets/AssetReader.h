#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetCatalogue.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Reads one content file into an asset, at once. Templates and configs are checked against the
// catalogue's asset ids. Errors name the file and the JSON pointer; the caller logs them.
class AssetReader {
public:
    AssetReader(std::filesystem::path root, const AssetCatalogue* catalogue);

    // `file` is relative to the root.
    std::shared_ptr<Asset> Read(const std::string& file, AssetKind kind, std::string& error) const;
    // <root>/<name>.json: a config when it names a "$type", else a template.
    std::shared_ptr<Asset> ReadJsonAsset(std::string_view name, std::string& error) const;
    bool HasJsonAsset(std::string_view name) const;

private:
    std::shared_ptr<Asset> ReadParsed(const std::string& file, AssetKind kind, nlohmann::ordered_json json, std::string& error) const;

    std::filesystem::path m_root;
    const AssetCatalogue* m_catalogue;
};

} // namespace engine
