/*
 * Tracks the position of a read and turns failures and range repairs into messages that name it.
 * Enter pushes a segment and the returned Scope pops it, so scopes must close in reverse order of
 * opening. Pointer renders the path at the moment of the call, which is why Fail formats its text
 * at once.
 */
#include "engine/serialization/JsonReadContext.h"

#include "engine/log/Log.h"
#include "engine/serialization/PrintableText.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t MaxQuotedLength = 40;

std::string Describe(const nlohmann::ordered_json& value)
{
    switch (value.type()) {
    case nlohmann::ordered_json::value_t::object: return "an object";
    case nlohmann::ordered_json::value_t::array: return "an array";
    default: break;
    }
    // Replacing invalid UTF-8 keeps dump from throwing while an error is being described.
    const std::string text = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return PrintableText(text, MaxQuotedLength);
}

} // namespace

JsonReadContext::Scope JsonReadContext::Enter(std::string_view key)
{
    // Only the view is stored, so entering a key copies no text.
    m_path.push_back({key, 0, false});
    return Scope(*this);
}

JsonReadContext::Scope JsonReadContext::Enter(std::size_t index)
{
    m_path.push_back({{}, index, true});
    return Scope(*this);
}

bool JsonReadContext::Fail(std::string_view message)
{
    if (m_error.empty()) m_error = fmt::format("JSON value at '{}': {}", Pointer(), message);
    return false;
}

bool JsonReadContext::FailExpected(std::string_view expected, const nlohmann::ordered_json& found)
{
    return Fail(fmt::format("expected {}, found {}", expected, Describe(found)));
}

std::int64_t JsonReadContext::KeepInRange(std::int64_t number, IntRange range)
{
    // Clamping needs min to be no greater than max. With 0..99, 120 becomes 99 and counts as one
    // repair.
    const std::int64_t kept = std::clamp(number, range.min, range.max);
    if (kept == number) return number;
    Log::Warning("JSON value at '{}': {} is outside {}..{}; {} is used", Pointer(), number, range.min, range.max, kept);
    NoteRepair();
    return kept;
}

std::string JsonReadContext::Pointer() const
{
    std::string pointer;
    for (const Segment& segment : m_path) {
        pointer += '/';
        if (segment.isIndex) {
            pointer += std::to_string(segment.index);
            continue;
        }
        for (const char c : segment.key) {
            // JSON pointer escaping: the key a/b~c becomes a~1b~0c, so a slash inside a key is not
            // taken for a separator.
            if (c == '~') pointer += "~0";
            else if (c == '/') pointer += "~1";
            else pointer += c;
        }
    }
    // Keys come from the document, which may hold line breaks or terminal escapes.
    return PrintableText(pointer);
}

} // namespace engine
