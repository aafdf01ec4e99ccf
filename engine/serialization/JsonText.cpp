#include "engine/serialization/JsonText.h"

#include "engine/serialization/PrintableText.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine::JsonText {

std::size_t NestingDepth(std::string_view text)
{
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\') ++at;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

bool Parse(std::string_view text, nlohmann::ordered_json& json, std::string& error)
{
    if (const std::size_t depth = NestingDepth(text); depth > MaxDepth) {
        error = fmt::format("JSON nested {} levels deep; at most {} are read", depth, MaxDepth);
        return false;
    }
    try {
        json = nlohmann::ordered_json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::ordered_json::exception& exception) {
        // The parser quotes the token it stopped at, which may be the whole stored value.
        error = fmt::format("malformed JSON: {}", PrintableText(exception.what()));
        return false;
    }
}

} // namespace engine::JsonText
