#pragma once

#include <string_view>

namespace engine {

// True in developer builds (debug and sanitizer presets): debug pages and test tools are on.
// Release builds leave them out; the switch is the PINFRAY_DEV_TOOLS build option.
inline constexpr bool IsDevelopmentBuild = PINFRAY_DEV_TOOLS != 0;

// The application's version text, as the build gives it.
inline constexpr std::string_view ApplicationVersion = PINFRAY_VERSION;

} // namespace engine
