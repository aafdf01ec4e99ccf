#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/serialization/JsonCodec.h"

namespace engine {

// {"time": 0, "value": 1, "inTangent": 0, "outTangent": 0}; tangents left out are flat. An
// infinite tangent (a step) is written "Infinity" or "-Infinity", as JSON has no number for it.
template <>
struct JsonCodec<Keyframe> {
    static void Write(const Keyframe& value, nlohmann::ordered_json& out);
    static bool Read(const nlohmann::ordered_json& in, Keyframe& value, JsonReadContext& context);
};

// {"keys": [<keyframe>, ...]} with the keys in ascending time.
template <>
struct JsonCodec<AnimationCurve> {
    static void Write(const AnimationCurve& value, nlohmann::ordered_json& out);
    static bool Read(const nlohmann::ordered_json& in, AnimationCurve& value, JsonReadContext& context);
};

} // namespace engine
