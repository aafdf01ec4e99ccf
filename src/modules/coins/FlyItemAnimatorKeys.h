#pragma once

#include <string_view>

namespace Orvex::Modules::Coins::FlyItemAnimatorKeys {

// Trigger that plays the appearance.
inline constexpr std::string_view ShowItem = "show_item";
// Read: the appearance's authored length in seconds.
inline constexpr std::string_view AppearanceAnimDuration = "appearance_anim_duration";
// Written: playback speed that fits the appearance into the asked duration.
inline constexpr std::string_view AppearanceAnimSpeed = "appearance_anim_speed";

} // namespace Orvex::Modules::Coins::FlyItemAnimatorKeys
