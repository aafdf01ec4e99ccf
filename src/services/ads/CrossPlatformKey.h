#pragma once

#include "engine/serialization/FieldTable.h"

#include <string>

namespace Orvex::Core::Ads {

// A key text per platform: ad-unit ids, mediation-network and analytics keys.
class CrossPlatformKey {
public:
    CrossPlatformKey() = default;
    CrossPlatformKey(std::string android, std::string ios);

    // The Android key when the device runs Android; the iOS key everywhere else (iPhone, and
    // the editor, which desktop builds stand for).
    const std::string& GetKey() const;
    const std::string& GetKey(bool onAndroid) const { return onAndroid ? m_androidKey : m_iosKey; }

    static const engine::FieldTable<CrossPlatformKey>& Fields();

private:
    std::string m_androidKey;
    std::string m_iosKey;
};

} // namespace Orvex::Core::Ads
