/*
 * Reads the catalogue into a vector of entries, with two maps that lead from an id or an address
 * to a position in it. Load checks each entry by itself, then against the entries already
 * accepted, and only then passes it to Add. Lookups return pointers into the vector, so they hold
 * only until the next Load.
 */
#include "engine/assets/AssetCatalogue.h"

#include "engine/assets/ContentFile.h"
#include "engine/log/Log.h"
#include "engine/serialization/JsonCodec.h"
#include "engine/serialization/JsonReadContext.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Read in both directions: from name to kind for the catalogue, from kind to name for messages. A
// kind without a row here cannot be listed in a catalogue and is shown as "unknown".
constexpr std::array<std::pair<AssetKind, std::string_view>, 5> KindNames{{
    {AssetKind::Template, "template"},
    {AssetKind::Config, "config"},
    {AssetKind::Text, "text"},
    {AssetKind::Sprite, "sprite"},
    {AssetKind::Audio, "audio"},
}};

// A missing member is reported against the object, because the key's scope is entered only once
// the member is found. A value of the wrong type or an empty one is reported against the member
// itself.
bool ReadRequired(const Json& object, std::string_view key, std::string& out, JsonReadContext& context)
{
    const auto member = object.find(key);
    if (member == object.end()) return context.Fail(fmt::format("member \"{}\" is missing", key));
    auto scope = context.Enter(key);
    if (!context.Read(*member, out)) return false;
    return !out.empty() || context.Fail("must not be empty");
}

bool ReadKind(const Json& object, AssetKind& kind, JsonReadContext& context)
{
    std::string name;
    if (!ReadRequired(object, "kind", name, context)) return false;
    for (const auto& [value, text] : KindNames) {
        if (text != name) continue;
        kind = value;
        return true;
    }
    // The scope inside ReadRequired has ended by now, so it is entered again to make the error
    // point at the kind.
    auto scope = context.Enter("kind");
    return context.Fail(fmt::format("unknown kind '{}' (template, config, text, sprite or audio)", name));
}

// Files stay inside the content folder, whatever the catalogue says.
bool IsContentPath(const std::string& file)
{
    const std::filesystem::path path(file);
    // Backslashes are refused on every platform, since only some treat them as separators:
    // elsewhere "a\..\b" is a single part and would pass the test for "..".
    if (!path.is_relative() || file.find('\\') != std::string::npos) return false;
    // Whole parts are compared, so "models/v..2.json" passes, while "models/../coin.json" is
    // refused even though it would end up inside.
    return std::none_of(path.begin(), path.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

// Stops at the first failure, so a bad entry gives one message. The entry may then be half filled
// and must not be used.
bool ReadEntry(const Json& in, AssetEntry& entry, JsonReadContext& context)
{
    if (!in.is_object()) return context.FailExpected("an object", in);
    if (!ReadRequired(in, "id", entry.id, context)) return false;
    if (!AssetCatalogue::IsAssetId(entry.id)) {
        auto scope = context.Enter("id");
        return context.Fail(fmt::format("'{}' is not 32 lowercase hexadecimal digits", entry.id));
    }
    if (!ReadRequired(in, "file", entry.file, context)) return false;
    if (!IsContentPath(entry.file)) {
        auto scope = context.Enter("file");
        return context.Fail(fmt::format("'{}' is not a path inside the content folder", entry.file));
    }
    return ReadKind(in, entry.kind, context) && context.ReadMember(in, "address", entry.address)
        && context.ReadMember(in, "labels", entry.labels);
}

} // namespace

std::string_view AssetKindName(AssetKind kind)
{
    for (const auto& [value, text] : KindNames)
        if (value == kind) return text;
    return "unknown";
}

bool AssetEntry::HasLabel(std::string_view label) const
{
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

bool AssetCatalogue::Load(const std::filesystem::path& contentRoot)
{
    // Cleared before anything is read, so a failed load leaves an empty catalogue, not the
    // previous one.
    m_entries.clear();
    m_byId.clear();
    m_byAddress.clear();

    const std::filesystem::path path = contentRoot / FileName;
    Json json;
    std::string error;
    if (!ContentFile::ReadJson(path, json, error)) {
        Log::Error("Asset catalogue not loaded: {}", error);
        return false;
    }
    if (!json.is_object() || !json.contains("assets") || !json["assets"].is_array()) {
        Log::Error("Asset catalogue {} is not an object with an \"assets\" array", path.string());
        return false;
    }

    const Json& assets = json["assets"];
    for (std::size_t index = 0; index < assets.size(); ++index) {
        // A new context for each entry keeps one entry's error out of the next. Both scopes stay
        // open to the end of the pass, so the duplicate messages below can extend the pointer:
        // "/assets/3" becomes "/assets/3/id".
        JsonReadContext context;
        auto assetsScope = context.Enter("assets");
        auto indexScope = context.Enter(index);
        AssetEntry entry;
        if (!context.Run([&] { return ReadEntry(assets[index], entry, context); })) {
            Log::Error("Asset catalogue entry left out: {}", context.Error());
            continue;
        }
        // The first entry with an id wins. Entries left out earlier do not count, so a later one
        // may still use their id.
        if (FindById(entry.id)) {
            Log::Error("Asset catalogue entry left out: JSON value at '{}/id': id '{}' is listed twice", context.Pointer(), entry.id);
            continue;
        }
        if (!entry.address.empty() && FindByAddress(entry.address)) {
            Log::Error("Asset catalogue entry left out: JSON value at '{}/address': address '{}' is listed twice", context.Pointer(),
                entry.address);
            continue;
        }
        Add(std::move(entry));
    }
    // True even when entries were left out, down to an empty catalogue.
    return true;
}

// The caller must have ruled out duplicates: emplace keeps an existing key, so a second entry with
// the same id would be stored but never found by it.
void AssetCatalogue::Add(AssetEntry entry)
{
    // Positions stay right when the vector grows and moves its entries, where pointers would not.
    // Both maps copy their keys before the entry is moved away.
    const std::size_t index = m_entries.size();
    m_byId.emplace(entry.id, index);
    if (!entry.address.empty()) m_byAddress.emplace(entry.address, index);
    m_entries.push_back(std::move(entry));
}

const AssetEntry* AssetCatalogue::FindById(std::string_view id) const
{
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : &m_entries[found->second];
}

const AssetEntry* AssetCatalogue::FindByAddress(std::string_view address) const
{
    const auto found = m_byAddress.find(address);
    return found == m_byAddress.end() ? nullptr : &m_entries[found->second];
}

const AssetEntry* AssetCatalogue::Find(std::string_view key) const
{
    // The id goes first, so an address that equals another asset's id is reachable only through
    // FindByAddress.
    if (const AssetEntry* entry = FindById(key)) return entry;
    return FindByAddress(key);
}

std::vector<const AssetEntry*> AssetCatalogue::WithLabel(std::string_view label) const
{
    std::vector<const AssetEntry*> found;
    for (const AssetEntry& entry : m_entries)
        if (entry.HasLabel(label)) found.push_back(&entry);
    return found;
}

bool AssetCatalogue::IsAssetId(std::string_view text)
{
    // Upper case is refused because ids are compared as plain text.
    return text.size() == 32
        && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace engine
