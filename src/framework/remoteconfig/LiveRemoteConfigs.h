#pragma once

#include <vector>

namespace Orvex::Core::RemoteConfigs {

class RemoteConfig;

// Every RemoteConfig alive in the process, in the order they were made: the configs that
// remote values can reach.
class LiveRemoteConfigs {
public:
    static const std::vector<RemoteConfig*>& All();

private:
    friend class RemoteConfig;
    static void Add(RemoteConfig& config);
    static void Remove(RemoteConfig& config);
};

} // namespace Orvex::Core::RemoteConfigs
