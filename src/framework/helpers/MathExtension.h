#pragma once

#include <algorithm>

namespace Orvex::Core::Utils::MathExtension {

// a + (b - a) × t with t clamped to 0..1, in double precision for coin amounts.
inline double Lerp(double a, double b, float t)
{
    return a + (b - a) * static_cast<double>(std::clamp(t, 0.0f, 1.0f));
}

} // namespace Orvex::Core::Utils::MathExtension
