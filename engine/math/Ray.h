#pragma once

#include <glm/glm.hpp>

namespace engine {

// A half line from `origin` along `direction` (unit length, or zero for a ray that goes nowhere).
struct Ray {
    Ray() = default;
    Ray(const glm::vec3& origin, const glm::vec3& direction);

    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

inline Ray::Ray(const glm::vec3& from, const glm::vec3& along)
    : origin(from)
    , direction(glm::dot(along, along) > 0.0f ? glm::normalize(along) : glm::vec3(0.0f))
{
}

} // namespace engine
