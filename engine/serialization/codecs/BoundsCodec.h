#pragma once

#include "engine/math/Bounds.h"
#include "engine/serialization/JsonCodec.h"
#include "engine/serialization/codecs/GlmCodecs.h"

namespace engine {

// {"center": [x, y, z], "size": [x, y, z]}; a member left out keeps the value it had.
template <>
struct JsonCodec<Bounds> {
    static void Write(const Bounds& value, nlohmann::ordered_json& out)
    {
        out = nlohmann::ordered_json::object();
        JsonCodec<glm::vec3>::Write(value.center, out["center"]);
        JsonCodec<glm::vec3>::Write(value.size, out["size"]);
    }
    static bool Read(const nlohmann::ordered_json& in, Bounds& value, JsonReadContext& context)
    {
        if (!in.is_object()) return context.FailExpected(R"(an object of "center" and "size")", in);
        return context.ReadMember(in, "center", value.center) && context.ReadMember(in, "size", value.size);
    }
};

} // namespace engine
