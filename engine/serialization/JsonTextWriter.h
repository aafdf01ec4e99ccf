#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

// The stored text of a record: nlohmann's dump(2) layout, except that numbers get their
// shortest round-trip digits. nlohmann's own printer is not always shortest, which would write
// some float members with nine or more digits too many.
class JsonTextWriter {
public:
    static std::string Write(const nlohmann::ordered_json& json);
    // The same text, and whether it holds a value that would not read back as it was: a null in
    // a list or an object, or a number that is not finite (printed as null).
    static std::string Write(const nlohmann::ordered_json& json, bool& holdsUnwritable);
};

} // namespace engine
