/*
 * Keeps the key-value store in memory, in one map whose entries hold either an int or a string.
 * Reads look a key up and then test which kind it holds; writes replace the whole entry, so the
 * kind can change with it. Nothing here touches a disk, and the write methods return true.
 */
#include "engine/storage/MemoryKeyValueStore.h"

namespace engine {

int MemoryKeyValueStore::GetInt(std::string_view key, int defaultValue) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    // A string under this key gives a null pointer here, and so the default, just like a missing
    // key.
    return value ? *value : defaultValue;
}

std::string MemoryKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(defaultValue);
}

bool MemoryKeyValueStore::HasKey(std::string_view key) const
{
    return m_values.find(key) != m_values.end();
}

IKeyValueStore::ValueKind MemoryKeyValueStore::KindOf(std::string_view key) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end()) return ValueKind::Missing;
    // Only two kinds can be stored, so whatever is not an int is a string, and Other is never
    // returned.
    return std::holds_alternative<int>(found->second) ? ValueKind::Int : ValueKind::String;
}

IKeyValueStore::ValueKind MemoryKeyValueStore::ReadString(std::string_view key, const std::function<void(std::string_view)>& read) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end()) return ValueKind::Missing;
    const std::string* value = std::get_if<std::string>(&found->second);
    if (!value) return ValueKind::Int;
    // The view points into the stored string, so a callback that changed this entry could leave it
    // dangling. For a missing key or an int, the callback is not run.
    read(*value);
    return ValueKind::String;
}

std::optional<std::string> MemoryKeyValueStore::GetAsText(std::string_view key) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end()) return std::nullopt;
    if (const int* value = std::get_if<int>(&found->second)) return std::to_string(*value);
    return std::get<std::string>(found->second);
}

std::vector<std::string> MemoryKeyValueStore::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_values.size());
    // Keys come out in the iteration order of m_values, so the byte order the interface promises
    // depends on how that container sorts.
    for (const auto& entry : m_values) keys.push_back(entry.first);
    return keys;
}

bool MemoryKeyValueStore::SetInt(std::string_view key, int value)
{
    // Assigns over an existing entry whatever its kind, so an int can take the place of a string.
    m_values.insert_or_assign(std::string(key), value);
    return true;
}

bool MemoryKeyValueStore::SetString(std::string_view key, std::string_view value)
{
    m_values.insert_or_assign(std::string(key), std::string(value));
    return true;
}

bool MemoryKeyValueStore::DeleteKey(std::string_view key)
{
    const auto found = m_values.find(key);
    // Erasing through the iterator reuses the look-up, and the check is needed because end() must
    // not be erased.
    if (found != m_values.end()) m_values.erase(found);
    return true;
}

bool MemoryKeyValueStore::DeleteAll()
{
    m_values.clear();
    return true;
}

} // namespace engine
