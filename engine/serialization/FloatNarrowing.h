#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// The float nearest to `value`; false when it lies past the float range (NaN included). The
// largest float's shortest text, 3.4028235e38, reads as a double a little above the largest
// float and must still give it back, so the bound is where rounding would reach infinity.
inline bool NarrowToFloat(double value, float& out)
{
    // Halfway between the largest float and 2^128.
    constexpr double RoundsToInfinity = 0x1.ffffffp127;
    constexpr double Largest = std::numeric_limits<float>::max();
    if (!(std::abs(value) < RoundsToInfinity)) return false;
    out = static_cast<float>(std::clamp(value, -Largest, Largest));
    return true;
}

} // namespace engine
