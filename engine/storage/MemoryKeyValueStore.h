/*
 * Declares an in-memory implementation of the key-value store interface, with values held in one
 * map that lives and dies with the object.
 */
#pragma once

#include "engine/storage/IKeyValueStore.h"

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// Keeps everything in memory; for tests and tools that must not touch the disk.
class MemoryKeyValueStore final : public IKeyValueStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool HasKey(std::string_view key) const override;
    ValueKind KindOf(std::string_view key) const override;
    ValueKind ReadString(std::string_view key, const std::function<void(std::string_view)>& read) const override;
    std::optional<std::string> GetAsText(std::string_view key) const override;
    std::vector<std::string> Keys() const override;

    bool SetInt(std::string_view key, int value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;
    // Reports success at once, since there is no file to bring up to date.
    bool Save() override { return true; }

private:
    // The variant gives each key one kind at a time, int or string. The transparent comparator
    // allows lookup by string_view without building a std::string.
    std::map<std::string, std::variant<int, std::string>, std::less<>> m_values;
};

} // namespace engine
