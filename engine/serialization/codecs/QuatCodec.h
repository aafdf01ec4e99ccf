#pragma once

#include "engine/core/Transform.h"
#include "engine/serialization/JsonCodec.h"
#include "engine/serialization/codecs/GlmCodecs.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

// A rotation is stored as its Euler angles in degrees, [x, y, z], as templates give transforms.
template <>
struct JsonCodec<glm::quat> {
    static void Write(const glm::quat& value, nlohmann::ordered_json& out) { JsonCodec<glm::vec3>::Write(Transform::ToEuler(value), out); }
    static bool Read(const nlohmann::ordered_json& in, glm::quat& value, JsonReadContext& context)
    {
        glm::vec3 degrees{0.0f};
        if (!JsonCodec<glm::vec3>::Read(in, degrees, context)) return false;
        value = Transform::Euler(degrees);
        return true;
    }
};

} // namespace engine
