#pragma once

#include "framework/remoteconfig/attributes/RemoteField.h"

namespace Orvex::Core::RemoteConfigs::Attributes {

// A 32-bit float in the culture-independent format with every number style: white space around,
// a leading or trailing sign or parentheses for a negative value, "." as the decimal point, ","
// between integer digits (ignored: "1,5" is fifteen), an exponent, and the currency sign "¤"
// once before or after. A value beyond the float range, NaN and infinities fail.
class RemoteFloatField final : public RemoteField {
public:
    using RemoteField::RemoteField;

    bool TryParse(std::string_view stringValue, nlohmann::ordered_json& convertedValue) const override;
};

} // namespace Orvex::Core::RemoteConfigs::Attributes
