#include "framework/remoteconfig/attributes/RemoteText.h"

#include "engine/log/Log.h"
#include "engine/serialization/JsonText.h"
#include "engine/serialization/PrintableText.h"

#include <vector>

namespace Orvex::Core::RemoteConfigs::Attributes::RemoteText {
namespace {

// Walks with its own stack: the depth is capped, but the call stack should not be what holds it.
void DropTypeNames(nlohmann::ordered_json& json)
{
    std::vector<nlohmann::ordered_json*> pending{&json};
    while (!pending.empty()) {
        nlohmann::ordered_json& value = *pending.back();
        pending.pop_back();
        if (value.is_object()) value.erase("$type");
        if (value.is_structured())
            for (auto& member : value) pending.push_back(&member);
    }
}

} // namespace

bool IsWhite(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimWhite(std::string_view text)
{
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

bool ParseJsonWithoutTypeNames(std::string_view key, std::string_view text, nlohmann::ordered_json& json)
{
    if (TrimWhite(text).empty()) return false;
    // Malformed remote text is an everyday event; text built to exhaust the reader is worth a line.
    if (const std::size_t depth = engine::JsonText::NestingDepth(text); depth > engine::JsonText::MaxDepth) {
        engine::Log::Error("The remote value of '{}' is refused: its JSON is nested {} levels deep, and at most {} are read",
            engine::PrintableText(key), depth, engine::JsonText::MaxDepth);
        return false;
    }
    std::string error;
    if (!engine::JsonText::Parse(text, json, error)) return false;
    DropTypeNames(json);
    return true;
}

} // namespace Orvex::Core::RemoteConfigs::Attributes::RemoteText
