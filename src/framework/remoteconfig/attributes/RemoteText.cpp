#include "framework/remoteconfig/attributes/RemoteText.h"

namespace Orvex::Core::RemoteConfigs::Attributes::RemoteText {
namespace {

void DropTypeNames(nlohmann::ordered_json& json)
{
    if (json.is_object()) json.erase("$type");
    if (json.is_structured())
        for (auto& member : json) DropTypeNames(member);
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

bool ParseJsonWithoutTypeNames(std::string_view text, nlohmann::ordered_json& json)
{
    if (TrimWhite(text).empty()) return false;
    json = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) return false;
    DropTypeNames(json);
    return true;
}

} // namespace Orvex::Core::RemoteConfigs::Attributes::RemoteText
