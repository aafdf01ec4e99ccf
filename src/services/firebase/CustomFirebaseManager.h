#pragma once

#include "services/firebase/FirebaseManager.h"

namespace Orvex::Core::Firebase {

// The game's Firebase manager: the SDK logs at Info, no push messages are subscribed to (so no
// device token is stored), and it has an instance of its own.
class CustomFirebaseManager : public FirebaseManager {
public:
    static CustomFirebaseManager* Instance() { return s_instance; }

protected:
    std::string_view SdkLogLevel() const override { return "Info"; }
    bool UsesCloudMessages() const override { return false; }
    void SetInstance(FirebaseManager* manager) override { s_instance = static_cast<CustomFirebaseManager*>(manager); }

private:
    static inline CustomFirebaseManager* s_instance = nullptr;
};

} // namespace Orvex::Core::Firebase
