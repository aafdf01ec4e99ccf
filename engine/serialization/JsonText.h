#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::JsonText {

// Text nested deeper is refused before it is parsed: printing, copying and comparing a parsed
// document recurse once per level, so outside text must not choose the depth.
inline constexpr std::size_t MaxDepth = 512;

// The deepest nesting of arrays and objects in the text, counted without parsing it.
std::size_t NestingDepth(std::string_view text);

// Parses JSON that comes from outside or from storage. False for malformed text or text nested
// deeper than MaxDepth, with an `error` that is short and printable whatever the text holds.
bool Parse(std::string_view text, nlohmann::ordered_json& json, std::string& error);

} // namespace engine::JsonText
