#pragma once

#include "framework/remoteconfig/RemoteConfig.h"

#include <vector>

namespace Orvex::Core::Firebase::FirebaseExtensions {

// Every live config deriving from RemoteConfig, in the order they were made.
std::vector<RemoteConfigs::RemoteConfig*> GetAllRemoteConfigs();

} // namespace Orvex::Core::Firebase::FirebaseExtensions
