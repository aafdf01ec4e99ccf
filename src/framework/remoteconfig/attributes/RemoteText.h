#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

// Reading remote text the same way on every device: only ASCII white space, the invariant
// culture's signs and separators.
namespace Orvex::Core::RemoteConfigs::Attributes::RemoteText {

// Space, tab, line feed, vertical tab, form feed, carriage return.
bool IsWhite(char c);
std::string_view TrimWhite(std::string_view text);

// Parses the remote JSON for `key` and drops every "$type" member, at any depth, so that remote
// text cannot choose which types are created. False for blank, malformed or too deeply nested
// text (the last is logged with the key); the text null gives null.
bool ParseJsonWithoutTypeNames(std::string_view key, std::string_view text, nlohmann::ordered_json& json);

} // namespace Orvex::Core::RemoteConfigs::Attributes::RemoteText
