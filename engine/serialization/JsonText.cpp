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

using Json = nlohmann::ordered_json;

// Builds the document as the library's own parser does, and stops it at the first array or
// object nested past MaxDepth, so the depth costs no pass of its own over the text.
class DepthLimitedBuilder {
public:
    explicit DepthLimitedBuilder(Json& root)
        : m_builder(root)
    {
    }

    bool null() { return m_builder.null(); }
    bool boolean(bool value) { return m_builder.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return m_builder.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return m_builder.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) { return m_builder.number_float(value, text); }
    bool string(Json::string_t& value) { return m_builder.string(value); }
    bool binary(Json::binary_t& value) { return m_builder.binary(value); }
    bool key(Json::string_t& value) { return m_builder.key(value); }
    bool start_object(std::size_t size) { return Enter() && m_builder.start_object(size); }
    bool end_object()
    {
        --m_depth;
        return m_builder.end_object();
    }
    bool start_array(std::size_t size) { return Enter() && m_builder.start_array(size); }
    bool end_array()
    {
        --m_depth;
        return m_builder.end_array();
    }
    // Throws the library's own parse error.
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& exception)
    {
        return m_builder.parse_error(position, token, exception);
    }

private:
    bool Enter() { return ++m_depth <= MaxDepth; }

    nlohmann::detail::json_sax_dom_parser<Json> m_builder;
    std::size_t m_depth = 0;
};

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
    try {
        Json parsed;
        DepthLimitedBuilder builder(parsed);
        // False only when the builder stopped at the depth limit; malformed text throws.
        if (Json::sax_parse(text.begin(), text.end(), &builder)) {
            json = std::move(parsed);
            return true;
        }
    } catch (const nlohmann::ordered_json::exception& exception) {
        // Text both malformed and too deep is refused for its depth, whichever comes first.
        if (NestingDepth(text) <= MaxDepth) {
            // The parser quotes the token it stopped at, which may be the whole stored value.
            error = fmt::format("malformed JSON: {}", PrintableText(exception.what()));
            return false;
        }
    }
    error = fmt::format("JSON nested {} levels deep; at most {} are read", NestingDepth(text), MaxDepth);
    return false;
}

} // namespace engine::JsonText
