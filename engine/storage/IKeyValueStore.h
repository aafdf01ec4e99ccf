#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Player progress kept as ints and strings by key. A key holds one value of one kind:
// reading it as the other kind gives the default, and setting it as the other kind replaces it.
class IKeyValueStore {
public:
    // Other: a value this store never writes (a real, a blob, an integer past the int range),
    // left by another program that changed the file.
    enum class ValueKind { Missing, Int, String, Other };

    virtual ~IKeyValueStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual ValueKind KindOf(std::string_view key) const = 0;
    // One look-up for the kind and, when it is a string, the string itself, handed to `read` in
    // place: the view is valid only during the call, and `read` must not use the store.
    virtual ValueKind ReadString(std::string_view key, const std::function<void(std::string_view)>& read) const = 0;
    // Whatever is stored, as text: an int in decimal, other kinds as their bytes; nullopt when
    // nothing is. For keeping and showing values that cannot be read as what they should be.
    virtual std::optional<std::string> GetAsText(std::string_view key) const = 0;
    // All keys in byte order, for maintenance tools.
    virtual std::vector<std::string> Keys() const = 0;

    // Writes return false (after logging) when the value could not be stored.
    virtual bool SetInt(std::string_view key, int value) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    // Deleting a missing key is not a failure.
    virtual bool DeleteKey(std::string_view key) = 0;
    // Every key at once: after a failure (or a crash) nothing is deleted.
    virtual bool DeleteAll() = 0;
    // Makes everything written so far safe against power loss, not only a crash.
    virtual bool Save() = 0;
};

} // namespace engine
