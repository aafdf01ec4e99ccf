/*
 * Fills numbered placeholders in one pass over the text, copying ordinary characters and handing
 * each braced part to a parser that picks the argument and its number format. One bad placeholder
 * or stray brace abandons the partial result, and the whole text comes back unchanged.
 */
#include "framework/text/CompositeFormat.h"

#include "framework/text/NumberFormat.h"

#include "engine/log/Log.h"

#include <charconv>
#include <optional>

namespace Orvex::Core::Utils::CompositeFormat {
namespace {

// What an argument shows without a pattern: whole numbers as they are, others with the
// significant digits a double keeps.
std::string Plain(const Argument& argument)
{
    // Printed as an integer, so no digit is lost however large the number is.
    if (const auto* whole = std::get_if<std::int64_t>(&argument)) return std::to_string(*whole);
    if (const auto* number = std::get_if<double>(&argument)) return NumberFormat::Format(*number, "0.###############");
    return std::get<std::string>(argument);
}

std::string Patterned(const Argument& argument, std::string_view pattern)
{
    // Here a whole number goes through double and 15 significant digits: 1234567890123456 with "0"
    // shows 1234567890123460.
    if (const auto* whole = std::get_if<std::int64_t>(&argument)) return NumberFormat::Format(static_cast<double>(*whole), pattern);
    if (const auto* number = std::get_if<double>(&argument)) return NumberFormat::Format(*number, pattern);
    // A text argument ignores the pattern.
    return std::get<std::string>(argument);
}

// The placeholder's text, or none when it is malformed or names a missing argument.
std::optional<std::string> Placeholder(std::string_view inside, std::span<const Argument> arguments)
{
    const std::size_t colon = inside.find(':');
    const std::string_view index = inside.substr(0, colon);
    std::size_t position = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), position);
    // The index must be digits alone up to the colon or the end: "{}", "{ 0}", "{-1}" and "{0x}"
    // are all refused.
    if (index.empty() || error != std::errc{} || end != index.data() + index.size() || position >= arguments.size()) return std::nullopt;
    if (colon == std::string_view::npos) return Plain(arguments[position]);
    return Patterned(arguments[position], inside.substr(colon + 1));
}

// Shown as written, so a designer's typo stays readable on screen.
std::string Malformed(std::string_view text)
{
    engine::Log::Error("Input string was not in a correct format: '{}'", text);
    return std::string(text);
}

} // namespace

std::string Format(std::string_view text, std::span<const Argument> arguments)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool doubled = i + 1 < text.size() && text[i + 1] == c;
        // Checked before placeholders, so "{{0}}" gives "{0}" and reads no argument.
        if ((c == '{' || c == '}') && doubled) {
            result += c;
            ++i;
            continue;
        }
        if (c == '}') return Malformed(text);
        if (c != '{') {
            result += c;
            continue;
        }
        // The first closing brace ends the placeholder, so a pattern cannot contain one. In
        // "x{0:00}" with 5, i is 1 and close is 6, the inside is "0:00", and the result is "x05".
        const std::size_t close = text.find('}', i);
        const std::optional<std::string> value =
            close == std::string_view::npos ? std::nullopt : Placeholder(text.substr(i + 1, close - i - 1), arguments);
        if (!value) return Malformed(text);
        result += *value;
        i = close;
    }
    return result;
}

} // namespace Orvex::Core::Utils::CompositeFormat
