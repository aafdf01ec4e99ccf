#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <functional>
#include <map>
#include <vector>

namespace engine {

enum class AssetKind { Template, Config, Text, Sprite, Audio };

// "template", "config", "text", "sprite", "audio".
std::string_view AssetKindName(AssetKind kind);

struct AssetEntry {
    std::string id;      // 32 lowercase hexadecimal digits
    std::string address; // may be empty
    std::vector<std::string> labels;
    std::string file;    // relative to the content root, with '/' between folders
    AssetKind kind = AssetKind::Template;

    bool HasLabel(std::string_view label) const;
};

// Every asset of the content folder, as listed in its catalogue.json:
//   {"assets": [{"id": "<32 hex>", "address": "Models/coin", "labels": ["Preload"],
//                "file": "models/coin.json", "kind": "template"}]}
// A bad entry is logged with its JSON pointer and left out; the others stay usable.
class AssetCatalogue {
public:
    static constexpr std::string_view FileName = "catalogue.json";

    AssetCatalogue() = default;
    // Reads <contentRoot>/catalogue.json; false (after logging) when it cannot be read at all.
    bool Load(const std::filesystem::path& contentRoot);

    const std::vector<AssetEntry>& Entries() const { return m_entries; }
    const AssetEntry* FindById(std::string_view id) const;
    const AssetEntry* FindByAddress(std::string_view address) const;
    // A key is an id, or else an address.
    const AssetEntry* Find(std::string_view key) const;
    // In catalogue order.
    std::vector<const AssetEntry*> WithLabel(std::string_view label) const;

    static bool IsAssetId(std::string_view text);

private:
    void Add(AssetEntry entry);

    std::vector<AssetEntry> m_entries;
    std::map<std::string, std::size_t, std::less<>> m_byId;
    std::map<std::string, std::size_t, std::less<>> m_byAddress;
};

} // namespace engine
