#include "engine/serialization/JsonText.h"

#include "engine/serialization/PrintableText.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace engine::JsonText {

namespace {

// The only characters the depth count looks at; the rest of the text is skipped with one lookup.
enum CharClass : unsigned char { Other, Quote, Escape, Open, Close };

constexpr std::array<unsigned char, 256> CharClasses = [] {
    std::array<unsigned char, 256> classes{};
    classes['"'] = Quote;
    classes['\\'] = Escape;
    classes['['] = Open;
    classes['{'] = Open;
    classes[']'] = Close;
    classes['}'] = Close;
    return classes;
}();

} // namespace

std::size_t NestingDepth(std::string_view text)
{
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const unsigned char kind = CharClasses[static_cast<unsigned char>(text[at])];
        if (kind == Other) continue;
        if (inString) {
            if (kind == Escape) ++at;
            else if (kind == Quote) inString = false;
        } else if (kind == Quote) {
            inString = true;
        } else if (kind == Open) {
            deepest = std::max(deepest, ++depth);
        } else if (kind == Close && depth > 0) {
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
