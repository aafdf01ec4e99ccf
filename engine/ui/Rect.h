#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size (y grows upwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(const glm::vec2& min, const glm::vec2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // The lower and left edges belong to the rectangle, the upper and right ones to its neighbours.
    bool Contains(const glm::vec2& point) const
    {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace engine
