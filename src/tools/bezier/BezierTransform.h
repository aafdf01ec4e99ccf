#pragma once

#include "tools/bezier/BezierTypes.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {
class Transform;
}

namespace Orvex::TechArt::Tools::Bezier {

// Evaluates a path's control lists (shared with its owner) in the space of `transform`.
// `from`/`index` name a segment by the point index of its first anchor; t is the curve parameter.
class BezierTransform {
public:
    BezierTransform(const engine::Transform& transform, std::vector<glm::vec3>& points,
        std::vector<glm::quat>& rotations, std::vector<glm::vec3>& scales);

    glm::vec3 GetPosition(int from, float t) const;
    glm::vec3 GetWorldPosition(int from, float t) const;
    glm::vec3 GetTangent(int from, const glm::vec3& p) const;
    float GetT(int index, const glm::vec3& p) const;
    glm::quat GetPathRotation(int index, float t) const;
    glm::quat GetPathRotation(int index, const glm::vec3& p) const { return GetPathRotation(index, GetT(index, p)); }
    glm::quat GetControlRotation(int from, float t) const;
    glm::quat GetWorldRotation(int from, float t) const;
    glm::quat GetWorldRotation(int from, const glm::vec3& p) const { return GetWorldRotation(from, GetT(from, p)); }
    glm::vec3 GetWorldScale(int from, float t) const;
    glm::quat WorldToLocalRotation(int index, float t, const glm::quat& rot) const;
    glm::quat WorldToLocalRotation(int index, const glm::vec3& p, const glm::quat& rot) const
    {
        return WorldToLocalRotation(index, GetT(index, p), rot);
    }

    void SetControlPosition(int index, const glm::vec3& pos);
    void SetControlRotation(int index, const glm::quat& rotation);
    void SetControlScale(int index, const glm::vec3& scale);

    // The nearest sampled place on the whole path; the earlier segment wins ties.
    InterpolationData GetInterpolation(const glm::vec3& p) const;
    float GetTotalProgress(int index, float t) const;
    MovementData GetMovementData(const glm::vec3& p) const;
    // Steps `distance` along the path in parameter steps of `step`, which must lie in (0, 1]
    // and be large enough to move the parameter.
    MovementData Move(const MovementData& data, float distance, float step) const;

    // Refuses a step outside (0, 1] or too small to change a parameter near 1.
    static void RequireStep(float step);

private:
    const glm::vec3& Point(int index) const { return m_points.at(index); }
    int PointCount() const { return static_cast<int>(m_points.size()); }

    const engine::Transform& m_transform;
    std::vector<glm::vec3>& m_points;
    std::vector<glm::quat>& m_rotations;
    std::vector<glm::vec3>& m_scales;
};

} // namespace Orvex::TechArt::Tools::Bezier
