#pragma once

#include "framework/remoteconfig/attributes/RemoteFloatField.h"

namespace Orvex::Core::Ads {

// A float remote field for a wait in seconds: a text that is not a finite number from 0 to an
// hour fails to parse, so a cooldown or a request gap can never become endless or negative.
class RemoteDurationField final : public RemoteConfigs::Attributes::RemoteField {
public:
    static constexpr double MaxSeconds = 3600.0;

    explicit RemoteDurationField(std::string name);

    bool TryParse(std::string_view stringValue, nlohmann::ordered_json& convertedValue) const override;

private:
    RemoteConfigs::Attributes::RemoteFloatField m_float;
};

} // namespace Orvex::Core::Ads
