/*
 * A plain colour value with named constants, a per-channel blend and an exact comparison.
 */
#pragma once

namespace engine {

// Linear RGBA, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }

    // t is not clamped, so values outside 0..1 extrapolate and can leave the channel range. Going
    // from 0.2 to 0.6 at 0.25 gives 0.3.
    static constexpr Color Lerp(const Color& from, const Color& to, float t)
    {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

} // namespace engine
