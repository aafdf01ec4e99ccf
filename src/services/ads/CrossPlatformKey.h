#pragma once

#include <string>

namespace Orvex::Core::Ads {

// A key text per platform: ad-unit ids, mediation-network and analytics keys.
class CrossPlatformKey {
public:
    CrossPlatformKey() = default;
    CrossPlatformKey(std::string android, std::string ios);

    // The Android key on Android; the iOS key everywhere else (iPhone, and desktop builds,
    // which stand where the editor stood).
    const std::string& GetKey() const;
    const std::string& GetKey(bool onAndroid) const { return onAndroid ? m_androidKey : m_iosKey; }

private:
    std::string m_androidKey;
    std::string m_iosKey;
};

} // namespace Orvex::Core::Ads
