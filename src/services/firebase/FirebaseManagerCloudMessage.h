#pragma once

#include <string_view>

namespace engine {
class IKeyValueStore;
}

namespace sdk {
class FirebaseSdk;
}

namespace Orvex::Core::Firebase {

// The push-message hook: keeps the device's messaging token under "firebase_device_token". The
// token is an address for pushes, not a credential, so it is stored as the SDK hands it out,
// but never logged or shown.
class FirebaseManagerCloudMessage {
public:
    static constexpr std::string_view DeviceTokenKey = "firebase_device_token";

    static void InitCloudMessage(sdk::FirebaseSdk& sdk, engine::IKeyValueStore* store);
    static void DeinitCloudMessage();
};

} // namespace Orvex::Core::Firebase
