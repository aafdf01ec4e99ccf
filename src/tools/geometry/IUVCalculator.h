#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <span>

namespace Orvex::TechArt::Tools::Geometry {

// The UV of one vertex of a ring being extruded.
class IUVCalculator {
public:
    virtual ~IUVCalculator() = default;
    virtual glm::vec4 Calculate(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation,
        const glm::vec2& sectorUVs, std::span<const glm::vec3> vertices, int index, float t) const = 0;
};

// u from the profile, v from the caller's path parameter.
class DefaultUVCalculator final : public IUVCalculator {
public:
    glm::vec4 Calculate(const glm::vec3&, const glm::vec2&, const glm::quat&, const glm::vec2& sectorUVs,
        std::span<const glm::vec3>, int, float t) const override
    {
        return {sectorUVs.x, t, 0.0f, 0.0f};
    }
};

} // namespace Orvex::TechArt::Tools::Geometry
