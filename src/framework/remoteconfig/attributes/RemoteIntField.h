#pragma once

#include "framework/remoteconfig/attributes/RemoteField.h"

namespace Orvex::Core::RemoteConfigs::Attributes {

// A 32-bit signed integer: white space, an optional sign, decimal digits, white space.
class RemoteIntField final : public RemoteField {
public:
    using RemoteField::RemoteField;

    bool TryParse(std::string_view stringValue, nlohmann::ordered_json& convertedValue) const override;
};

} // namespace Orvex::Core::RemoteConfigs::Attributes
