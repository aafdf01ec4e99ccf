#pragma once

namespace engine {

// Easing functions. The numbers are the ones authored configs store (1 linear, 3 out-sine...).
enum class Ease {
    Unset = 0, // the default ease
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;
inline constexpr float DefaultOvershoot = 1.70158f;

namespace detail {
float EvaluateShapedEase(Ease ease, float t, float overshoot, float period);
}

// Eased progress for progress t in 0..1 (values outside are clamped).
// - Back: `overshoot` is how far it swings past the ends.
// - Elastic: `period` is the length of one wobble; 0 takes the usual 0.3 (0.45 for in-out).
// - Flash: the whole part of `overshoot` is the number of flashes: each one runs from one end
//   to the other, so an odd count ends on the end value and an even count back on the start.
//   `period` in -1..1 weights the flashes between: 0 keeps them all full, towards 1 they fade
//   towards the middle as time goes on, towards -1 they start faded and grow.
// The eases tweens use most are worked out here, inline, as every running tween asks each frame.
inline float EvaluateEase(Ease ease, float t, float overshoot = DefaultOvershoot, float period = 0.0f)
{
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::Unset:
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InCubic: return t * t * t;
    default: return detail::EvaluateShapedEase(ease, t, overshoot, period);
    }
}

} // namespace engine
