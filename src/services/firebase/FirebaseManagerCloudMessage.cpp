/*
 * Keeps at most one pair of push handlers registered, remembered in a file-level record shared by
 * both functions.
 */
#include "services/firebase/FirebaseManagerCloudMessage.h"

#include "sdk/firebase/FirebaseSdk.h"

#include "engine/storage/IKeyValueStore.h"

#include <cstdint>

namespace Orvex::Core::Firebase {
namespace {

// A null sdk means that nothing is registered; the ids count only while it is set.
struct Subscription {
    sdk::FirebaseSdk* sdk = nullptr;
    std::uint64_t tokenReceived = 0;
    std::uint64_t messageReceived = 0;
};

Subscription s_subscription;

} // namespace

void FirebaseManagerCloudMessage::InitCloudMessage(sdk::FirebaseSdk& sdk, engine::IKeyValueStore* store)
{
    DeinitCloudMessage();
    s_subscription.sdk = &sdk;
    // The handler holds the bare store pointer, so the store must live until DeinitCloudMessage.
    // With a null store the token is dropped.
    s_subscription.tokenReceived = sdk.AddTokenReceived([store](const std::string& token) {
        if (store) store->SetString(DeviceTokenKey, token);
    });
    // Messages carry nothing the game acts on.
    s_subscription.messageReceived = sdk.AddMessageReceived([](const std::string&) {});
}

void FirebaseManagerCloudMessage::DeinitCloudMessage()
{
    if (!s_subscription.sdk) return;
    s_subscription.sdk->RemoveTokenReceived(s_subscription.tokenReceived);
    s_subscription.sdk->RemoveMessageReceived(s_subscription.messageReceived);
    s_subscription = {};
}

} // namespace Orvex::Core::Firebase
