#pragma once

#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// A colour of 8 bits a channel, as vertex colours are stored.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // Each channel clamped to 0..1 and rounded to the nearest step.
    static Color32 From(const Color& color)
    {
        const auto channel = [](float value) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
        };
        return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }

    friend bool operator==(const Color32&, const Color32&) = default;
};

// One vertex of a UI graphic's geometry, in the graphic's local space.
struct UIVertex {
    glm::vec3 position{0.0f};
    Color32 color;
    glm::vec4 uv0{0.0f};
    glm::vec4 uv1{0.0f};
};

} // namespace engine
