/*
 * Accepts a remote text as a boolean only when, once trimmed, it spells one of two words in full.
 */
#include "framework/remoteconfig/attributes/RemoteBoolField.h"

#include "framework/remoteconfig/attributes/RemoteText.h"

#include <algorithm>
#include <cctype>

namespace Orvex::Core::RemoteConfigs::Attributes {
namespace {

// The word must be given in lower case, since only the text's letters are lowered.
bool EqualsIgnoringCase(std::string_view text, std::string_view word)
{
    return std::equal(text.begin(), text.end(), word.begin(), word.end(),
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

} // namespace

bool RemoteBoolField::TryParse(std::string_view stringValue, nlohmann::ordered_json& convertedValue) const
{
    const std::string_view text = RemoteText::TrimWhite(stringValue);
    const bool isTrue = EqualsIgnoringCase(text, "true");
    convertedValue = isTrue;
    // Text matching neither word leaves false in convertedValue and fails.
    return isTrue || EqualsIgnoringCase(text, "false");
}

} // namespace Orvex::Core::RemoteConfigs::Attributes
