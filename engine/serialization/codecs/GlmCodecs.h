/*
 * Stores float vectors of two to four components as plain JSON arrays, with one template serving
 * all three sizes. Each component goes through the float codec, and reading demands exactly as
 * many elements as the vector has.
 */
#pragma once

#include "engine/serialization/JsonCodec.h"

#include <fmt/format.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string_view>

namespace engine {

// A vector is stored as [x, y] or [x, y, z]...: short to author by hand in templates and configs.
template <glm::length_t N>
    requires(N >= 2 && N <= 4)
struct JsonCodec<glm::vec<N, float, glm::defaultp>> {
    using Vector = glm::vec<N, float, glm::defaultp>;

    static void Write(const Vector& value, nlohmann::ordered_json& out)
    {
        out = nlohmann::ordered_json::array();
        for (glm::length_t i = 0; i < N; ++i) JsonCodec<float>::Write(value[i], out.emplace_back());
    }
    static bool Read(const nlohmann::ordered_json& in, Vector& value, JsonReadContext& context)
    {
        constexpr std::string_view counts[] = {"two", "three", "four"};
        // The sizes start at 2, so N = 3 picks index 1, "three".
        const std::string_view count = counts[N - 2];
        if (!in.is_array()) return context.FailExpected(fmt::format("an array of {} numbers", count), in);
        if (in.size() != N) return context.Fail(fmt::format("expected an array of {} numbers, found {} values", count, in.size()));
        for (std::size_t i = 0; i < N; ++i) {
            // The index is entered anew for each pass, so an error names the component it belongs
            // to. Components are stored as they are read: a failure at index 2 leaves the first
            // two replaced.
            auto scope = context.Enter(i);
            if (!context.Read(in[i], value[static_cast<glm::length_t>(i)])) return false;
        }
        return true;
    }
};

} // namespace engine
