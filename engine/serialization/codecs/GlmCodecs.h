#pragma once

#include "engine/serialization/JsonCodec.h"

#include <fmt/format.h>
#include <glm/vec3.hpp>

namespace engine {

// A vector is stored as [x, y, z]: short to author by hand in templates and configs.
template <>
struct JsonCodec<glm::vec3> {
    static void Write(const glm::vec3& value, nlohmann::ordered_json& out)
    {
        out = nlohmann::ordered_json::array();
        for (int i = 0; i < 3; ++i) JsonCodec<float>::Write(value[i], out.emplace_back());
    }
    static bool Read(const nlohmann::ordered_json& in, glm::vec3& value, JsonReadContext& context)
    {
        if (!in.is_array()) return context.FailExpected("an array of three numbers", in);
        if (in.size() != 3) return context.Fail(fmt::format("expected an array of three numbers, found {} values", in.size()));
        for (std::size_t i = 0; i < 3; ++i) {
            auto scope = context.Enter(i);
            if (!context.Read(in[i], value[static_cast<glm::length_t>(i)])) return false;
        }
        return true;
    }
};

} // namespace engine
