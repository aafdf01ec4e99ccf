/*
 * Builds two-key curves and evaluates them as cubic Hermite segments. Evaluate deals with the ends
 * first, then finds the two keys around the time and blends their values and slopes.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    const float span = timeEnd - timeStart;
    // Two points at the same time would divide by zero, so they get a flat slope.
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return {{{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    return {{{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}}};
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The early returns leave a time strictly between the first and last key, so `next` has a key
    // before it and is never end().
    const auto next = std::upper_bound(
        keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;

    const float span = b.time - a.time;
    const float u = (time - a.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
    const float h10 = u3 - 2.0f * u2 + u;
    const float h01 = -2.0f * u3 + 3.0f * u2;
    const float h11 = u3 - u2;
    // Slopes are per unit of time while u runs 0..1, hence the factor `span`. EaseInOut() at 0.25
    // has h01 = 0.15625 and returns just that.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace engine
