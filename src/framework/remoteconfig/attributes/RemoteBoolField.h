#pragma once

#include "framework/remoteconfig/attributes/RemoteField.h"

namespace Orvex::Core::RemoteConfigs::Attributes {

// "true" or "false" in any letter case, with white space around allowed.
class RemoteBoolField final : public RemoteField {
public:
    using RemoteField::RemoteField;

    bool TryParse(std::string_view stringValue, nlohmann::ordered_json& convertedValue) const override;
};

} // namespace Orvex::Core::RemoteConfigs::Attributes
