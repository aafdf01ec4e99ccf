#include "services/firebase/FirebaseExtensions.h"

#include "framework/remoteconfig/LiveRemoteConfigs.h"

namespace Orvex::Core::Firebase::FirebaseExtensions {

std::vector<RemoteConfigs::RemoteConfig*> GetAllRemoteConfigs()
{
    // A copy: applying values must not meet a list that changes under it.
    return RemoteConfigs::LiveRemoteConfigs::All();
}

} // namespace Orvex::Core::Firebase::FirebaseExtensions
