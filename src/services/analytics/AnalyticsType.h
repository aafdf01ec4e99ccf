#pragma once

#include <cstdint>
#include <string_view>

namespace Orvex::Core::Analytics {

// The receiving services of an event; a mask is any combination.
enum class AnalyticsType : std::int32_t {
    Facebook = 1,
    AppMetrica = 2,
    Firebase = 4,
    Appsflyer = 8,
    Amplitude = 16,
    UA = Firebase | Appsflyer,
    Default = Facebook | AppMetrica | Amplitude,
    All = Facebook | AppMetrica | Firebase | Appsflyer | Amplitude,
};

constexpr AnalyticsType operator|(AnalyticsType a, AnalyticsType b)
{
    return static_cast<AnalyticsType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr AnalyticsType operator&(AnalyticsType a, AnalyticsType b)
{
    return static_cast<AnalyticsType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// A service takes an event only when every bit of its own flag is in the mask.
constexpr bool IsAddressedTo(AnalyticsType mask, AnalyticsType service)
{
    return (mask & service) == service;
}

// "facebook", "appmetrica", "firebase", "appsflyer" or "amplitude"; empty for a combination.
std::string_view ServiceName(AnalyticsType service);

} // namespace Orvex::Core::Analytics
