/*
 * Names the screen edge for the banner; numbering starts at 1, so zero is neither.
 */
#pragma once

namespace Orvex::Core::Ads {

enum class BannerPosition {
    Top = 1,
    Bottom = 2,
};

} // namespace Orvex::Core::Ads
