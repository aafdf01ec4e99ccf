/*
 * Ties each config's lifetime to the live list and passes reading and writing by remote key on to
 * the extension functions.
 */
#include "framework/remoteconfig/RemoteConfig.h"

#include "framework/remoteconfig/LiveRemoteConfigs.h"
#include "framework/remoteconfig/RemoteConfigExtensions.h"

namespace Orvex::Core::RemoteConfigs {

RemoteConfig::RemoteConfig()
{
    // Only the address is stored: the derived part does not exist yet, so RemoteFields() cannot be
    // called here.
    LiveRemoteConfigs::Add(*this);
}

RemoteConfig::RemoteConfig(const RemoteConfig&)
{
    // A copy is a live object of its own and needs its own entry, or remote values would miss it.
    LiveRemoteConfigs::Add(*this);
}

RemoteConfig::~RemoteConfig()
{
    LiveRemoteConfigs::Remove(*this);
}

std::string RemoteConfig::GetConfigJson()
{
    std::string text;
    for (const auto& [key, value] : RemoteConfigExtensions::GetRemappedData(*this)) {
        text += key;
        text += " - ";
        text += value;
        text += " \n";
    }
    return text;
}

bool RemoteConfig::SetJsonToConfig(std::string_view fieldName, std::string_view value)
{
    return RemoteConfigExtensions::SetJson(*this, fieldName, value);
}

} // namespace Orvex::Core::RemoteConfigs
