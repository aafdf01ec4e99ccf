/*
 * Holds one process-wide list of raw pointers, which config constructors extend and the destructor
 * shrinks.
 */
#include "framework/remoteconfig/LiveRemoteConfigs.h"

#include <algorithm>

namespace Orvex::Core::RemoteConfigs {
namespace {

std::vector<RemoteConfig*>& Configs()
{
    // Created on first use, so configs that are globals can register in any initialisation order.
    static std::vector<RemoteConfig*> configs;
    return configs;
}

} // namespace

const std::vector<RemoteConfig*>& LiveRemoteConfigs::All()
{
    return Configs();
}

void LiveRemoteConfigs::Add(RemoteConfig& config)
{
    Configs().push_back(&config);
}

void LiveRemoteConfigs::Remove(RemoteConfig& config)
{
    std::erase(Configs(), &config);
}

} // namespace Orvex::Core::RemoteConfigs
