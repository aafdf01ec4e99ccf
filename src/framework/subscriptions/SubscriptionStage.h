#pragma once

namespace Orvex::Core::Utils {

// When a panel's or module's subscription ends: those made while shown end with the hide,
// those made after initialisation with the deinitialisation.
enum class SubscriptionStage {
    None = 0,
    Inactive = 1,
    Show = 2,
};

} // namespace Orvex::Core::Utils
