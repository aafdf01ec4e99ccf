/*
 * Holds an Android and an iOS text and picks one by the platform the program runs on.
 */
#include "services/ads/CrossPlatformKey.h"

#include "engine/ui/Device.h"

#include <utility>

namespace Orvex::Core::Ads {

CrossPlatformKey::CrossPlatformKey(std::string android, std::string ios)
    : m_androidKey(std::move(android))
    , m_iosKey(std::move(ios))
{
}

const std::string& CrossPlatformKey::GetKey() const
{
    // Asked on each call, so the object stores no platform and both texts stay available through
    // the other overload.
    return GetKey(engine::Device::Platform() == engine::RuntimePlatform::Android);
}

const engine::FieldTable<CrossPlatformKey>& CrossPlatformKey::Fields()
{
    static const auto table =
        engine::FieldTable<CrossPlatformKey>{}.Add("m_androidKey", &CrossPlatformKey::m_androidKey).Add("m_iosKey", &CrossPlatformKey::m_iosKey);
    return table;
}

} // namespace Orvex::Core::Ads
