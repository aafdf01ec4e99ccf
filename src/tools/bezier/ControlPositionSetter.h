#pragma once

#include "tools/bezier/BezierTypes.h"

#include <glm/glm.hpp>

#include <vector>

namespace Orvex::TechArt::Tools::Bezier {

// Moves one control point (local space) and keeps its neighbours consistent.
class IPositionSetter {
public:
    virtual ~IPositionSetter() = default;
    virtual void Set(std::vector<glm::vec3>& controls, int index, const glm::vec3& pos) const = 0;
};

// A forward tangent: the anchor's backward tangent turns to stay opposite, keeping its length.
class ForwardSetter final : public IPositionSetter {
public:
    void Set(std::vector<glm::vec3>& controls, int index, const glm::vec3& pos) const override;
};

// A backward tangent: the anchor's forward tangent turns to stay opposite, keeping its length.
class BackwardsSetter final : public IPositionSetter {
public:
    void Set(std::vector<glm::vec3>& controls, int index, const glm::vec3& pos) const override;
};

// An anchor: its tangents move with it.
class PivotSetter final : public IPositionSetter {
public:
    void Set(std::vector<glm::vec3>& controls, int index, const glm::vec3& pos) const override;
};

// The setter for each kind of control point.
class ControlPositionSetter {
public:
    static void Set(std::vector<glm::vec3>& controls, int index, ControlType type, const glm::vec3& pos);
};

} // namespace Orvex::TechArt::Tools::Bezier
