/*
 * Computes the easing curves that need more than a simple formula, mapping progress t from 0 to 1
 * to an eased value. EvaluateShapedEase picks the curve, and the helpers above it supply the
 * bounce, elastic, power and flash shapes. Many in and in-out forms are built by mirroring or
 * halving another curve. Back and elastic curves may leave the 0 to 1 range on the way.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// The defaults replace a period that is zero or negative, which also keeps ElasticWave from
// dividing by zero.
constexpr float DefaultElasticPeriod = 0.3f;
constexpr float DefaultInOutElasticPeriod = 0.45f;

float OutBounce(float t)
{
    // n equals d squared, so the first parabola reaches exactly 1 at t = 1/d. Each later arc adds
    // the floor that brings its edges back to 1: the second has half-width 0.5/d, which gives 0.25
    // + 0.75.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The decaying wobble of the elastic eases, largest at u = 0; the out ease runs it mirrored.
float ElasticWave(float u, float period)
{
    // For u from -1 to 0 the power grows from about 0.001 to 1. At u = 0 the sine is at -90
    // degrees, so the wave is -1 whatever the period.
    return std::pow(2.0f, 10.0f * u) * std::sin((u - period / 4.0f) * 2.0f * Pi / period);
}

float InOutPower(float t, float power)
{
    // Both halves meet at 0.5. With power 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? std::pow(2.0f, power - 1.0f) * std::pow(t, power)
                    : 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

enum class FlashShape { Linear, In, Out, InOut };

float Shape(FlashShape shape, float u)
{
    switch (shape) {
    case FlashShape::In: return u * u;
    case FlashShape::Out: return 1.0f - (1.0f - u) * (1.0f - u);
    case FlashShape::InOut: return InOutPower(u, 2.0f);
    case FlashShape::Linear: break;
    }
    return u;
}

float FlashEase(FlashShape shape, float t, float overshoot, float period)
{
    // The whole part of overshoot is the number of legs between low and high, at least one.
    const int flashes = std::max(1, static_cast<int>(std::floor(overshoot)));
    const float weight = std::clamp(period, -1.0f, 1.0f);
    // Where the value stands between flash k and flash k + 1.
    const auto turn = [&](int k) {
        if (k == 0) return 0.0f;
        // The last turn ignores the weight, so an odd count ends at 1 and an even count back at 0.
        if (k == flashes) return flashes % 2 == 1 ? 1.0f : 0.0f;
        const float when = static_cast<float>(k) / static_cast<float>(flashes);
        // A positive weight fades the swing towards the end, a negative one lets it grow from the
        // start. With 4 flashes and weight 1 the turns are 0, 0.875, 0.25, 0.625, 0; with weight
        // -1 they are 0, 0.625, 0.25, 0.875, 0.
        const float strength = weight >= 0.0f ? 1.0f - weight * when : 1.0f + weight * (1.0f - when);
        const float swing = 0.5f * strength;
        return k % 2 == 1 ? 0.5f + swing : 0.5f - swing;
    };
    const float scaled = t * static_cast<float>(flashes);
    // At t = 1 scaled equals flashes; the cap keeps k on the last leg, so the shape gets 1 and the
    // result is the final turn.
    const int k = std::min(static_cast<int>(scaled), flashes - 1);
    const float from = turn(k);
    const float to = turn(k + 1);
    return from + (to - from) * Shape(shape, scaled - static_cast<float>(k));
}

} // namespace

// The rest of the eases; t is already clamped.
float detail::EvaluateShapedEase(Ease ease, float t, float overshoot, float period)
{
    const float s = overshoot;
    switch (ease) {
    case Ease::Linear:
    case Ease::InQuad:
    case Ease::Unset:
    case Ease::OutQuad:
    // These go back to EvaluateEase, which must compute them itself, or the two would call each
    // other without end.
    case Ease::InCubic: return EvaluateEase(ease, t, overshoot, period);
    case Ease::InSine: return 1.0f - std::cos(t * Pi / 2.0f);
    case Ease::OutSine: return std::sin(t * Pi / 2.0f);
    case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    case Ease::InOutQuad: return InOutPower(t, 2.0f);
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return InOutPower(t, 3.0f);
    case Ease::InQuart: return std::pow(t, 4.0f);
    case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart: return InOutPower(t, 4.0f);
    case Ease::InQuint: return std::pow(t, 5.0f);
    case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint: return InOutPower(t, 5.0f);
    // The power is still about 0.001 at t = 0, so the end value is returned exactly.
    case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t == 0.0f || t == 1.0f) return t;
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    // The circular eases rely on the clamped t: beyond 1 the root would be of a negative number.
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InElastic:
        if (t == 0.0f || t == 1.0f) return t;
        return -ElasticWave(t - 1.0f, period > 0.0f ? period : DefaultElasticPeriod);
    case Ease::OutElastic:
        if (t == 0.0f || t == 1.0f) return t;
        return 1.0f + ElasticWave(-t, period > 0.0f ? period : DefaultElasticPeriod);
    case Ease::InOutElastic: {
        if (t == 0.0f || t == 1.0f) return t;
        const float p = period > 0.0f ? period : DefaultInOutElasticPeriod;
        const float u = 2.0f * t - 1.0f;
        return u < 0.0f ? -0.5f * ElasticWave(u, p) : 1.0f + 0.5f * ElasticWave(-u, p);
    }
    // With s = 0 this is a plain cubic; a positive s makes it dip below 0 before rising to 1.
    case Ease::InBack: return (s + 1.0f) * t * t * t - s * t * t;
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
        const float s2 = s * 1.525f;
        const float u = 2.0f * t;
        if (u < 1.0f) return u * u * ((s2 + 1.0f) * u - s2) / 2.0f;
        const float v = u - 2.0f;
        return (v * v * ((s2 + 1.0f) * v + s2) + 2.0f) / 2.0f;
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    case Ease::Flash: return FlashEase(FlashShape::Linear, t, overshoot, period);
    case Ease::InFlash: return FlashEase(FlashShape::In, t, overshoot, period);
    case Ease::OutFlash: return FlashEase(FlashShape::Out, t, overshoot, period);
    case Ease::InOutFlash: return FlashEase(FlashShape::InOut, t, overshoot, period);
    }
    // Reached just for a value that matches no case above, which is then eased linearly.
    return t;
}

} // namespace engine
