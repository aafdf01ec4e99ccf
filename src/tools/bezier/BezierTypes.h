#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Orvex::TechArt::Tools::Bezier {

// What a point of the control list is: an anchor or one of its tangents (its index mod 3).
enum class ControlType { Position = 0, ForwardTan = 1, BackwardsTan = 2 };

// A place on the path: the segment (index of its first anchor) and the curve parameter.
struct InterpolationData {
    int Index = 0;
    float Value = 0.0f;
};

struct PointData {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 Scale{1.0f};
};

struct MovementData {
    InterpolationData Interpolation;
    PointData Point;
    float TotalProgress = 0.0f;
};

} // namespace Orvex::TechArt::Tools::Bezier
