#pragma once

#include <string_view>

namespace Orvex::Core::Analytics {

// The user's data-sharing choice, given to the analytics and ad services.
enum class AnalyticsStatus {
    Enabled = 0,
    Disabled = 1,
    Awaiting = 2,
};

namespace AnalyticsStatusExtension {

// Sharing goes on while the user has not answered yet.
constexpr bool IsEnabled(AnalyticsStatus status)
{
    return status != AnalyticsStatus::Disabled;
}

constexpr std::string_view Name(AnalyticsStatus status)
{
    switch (status) {
    case AnalyticsStatus::Enabled: return "Enabled";
    case AnalyticsStatus::Disabled: return "Disabled";
    case AnalyticsStatus::Awaiting: return "Awaiting";
    }
    return "Unknown";
}

} // namespace AnalyticsStatusExtension

} // namespace Orvex::Core::Analytics
