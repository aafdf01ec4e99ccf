#pragma once

#include "engine/serialization/FieldTable.h"
#include "engine/serialization/codecs/GlmCodecs.h"

#include <glm/glm.hpp>

namespace Orvex::Core::Utils {

// An axis-aligned box by its centre and size; authored as {"center": [x, y, z], "size": [x, y, z]}.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) { return {(min + max) * 0.5f, max - min}; }

    glm::vec3 Min() const { return center - size * 0.5f; }
    glm::vec3 Max() const { return center + size * 0.5f; }
    bool IsEmpty() const { return size == glm::vec3(0.0f); }
    // Grows to the smallest box holding both.
    void Encapsulate(const Bounds& other) { *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max())); }

    friend bool operator==(const Bounds&, const Bounds&) = default;

    static const engine::FieldTable<Bounds>& Fields()
    {
        static const auto table = engine::FieldTable<Bounds>{}.Add("center", &Bounds::center).Add("size", &Bounds::size);
        return table;
    }
};

} // namespace Orvex::Core::Utils
