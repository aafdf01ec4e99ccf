#pragma once

#include "engine/math/Gradient.h"
#include "engine/serialization/JsonCodec.h"

namespace engine {

// {"color": {"r": 1, "g": 0, "b": 0, "a": 1}, "time": 0}
template <>
struct JsonCodec<GradientColorKey> {
    static void Write(const GradientColorKey& value, nlohmann::ordered_json& out);
    static bool Read(const nlohmann::ordered_json& in, GradientColorKey& value, JsonReadContext& context);
};

// {"alpha": 1, "time": 0}
template <>
struct JsonCodec<GradientAlphaKey> {
    static void Write(const GradientAlphaKey& value, nlohmann::ordered_json& out);
    static bool Read(const nlohmann::ordered_json& in, GradientAlphaKey& value, JsonReadContext& context);
};

// {"colorKeys": [...], "alphaKeys": [...], "mode": 0} with each key list in ascending time; a
// member left out keeps what the gradient had. The mode is 0 for blend, 1 for fixed steps.
template <>
struct JsonCodec<Gradient> {
    static void Write(const Gradient& value, nlohmann::ordered_json& out);
    static bool Read(const nlohmann::ordered_json& in, Gradient& value, JsonReadContext& context);
};

} // namespace engine
