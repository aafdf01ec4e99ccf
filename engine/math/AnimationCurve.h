#pragma once

#include <vector>

namespace engine {

// One key of a curve. Tangents are slopes (value per unit of time); an infinite tangent makes
// the segment hold its first value, as authored step keys do.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// An authored curve: cubic Hermite segments between keys, held flat before the first key and
// after the last. Plain data so content can fill `keys` directly; keys go in ascending time.
struct AnimationCurve {
    std::vector<Keyframe> keys;

    // A straight line between the two points (0,0)-(1,1) by default.
    static AnimationCurve Linear(float timeStart = 0.0f, float valueStart = 0.0f, float timeEnd = 1.0f,
        float valueEnd = 1.0f);
    // An S-shaped curve with flat ends between the two points.
    static AnimationCurve EaseInOut(float timeStart = 0.0f, float valueStart = 0.0f, float timeEnd = 1.0f,
        float valueEnd = 1.0f);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
};

} // namespace engine
