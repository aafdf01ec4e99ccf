#include "services/ads/CrossPlatformKey.h"

#include <utility>

namespace Orvex::Core::Ads {
namespace {

#ifdef __ANDROID__
constexpr bool RunsOnAndroid = true;
#else
constexpr bool RunsOnAndroid = false;
#endif

} // namespace

CrossPlatformKey::CrossPlatformKey(std::string android, std::string ios)
    : m_androidKey(std::move(android))
    , m_iosKey(std::move(ios))
{
}

const std::string& CrossPlatformKey::GetKey() const
{
    return GetKey(RunsOnAndroid);
}

} // namespace Orvex::Core::Ads
