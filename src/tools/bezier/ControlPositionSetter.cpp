/*
 * Moves one control point and adjusts those around it. The kind of point selects a stateless
 * setter: a moved tangent swings the opposite one across their anchor, and a moved anchor carries
 * its tangents along.
 */
#include "tools/bezier/ControlPositionSetter.h"

#include "tools/math/ToolMath.h"

namespace Orvex::TechArt::Tools::Bezier {
namespace {

// Places the opposite tangent of `anchor` on the far side of `pos`, at its current distance.
void MirrorOpposite(std::vector<glm::vec3>& controls, int anchor, int opposite, const glm::vec3& pos)
{
    const glm::vec3 centre = controls.at(anchor);
    // The length is measured before the write. With the anchor at the origin, an opposite tangent
    // 2 away and pos (3, 0, 0), the opposite one lands at (-2, 0, 0).
    const float length = glm::distance(controls.at(opposite), centre);
    controls.at(opposite) = centre + Math::Normalized(centre - pos) * length;
}

} // namespace

void ForwardSetter::Set(std::vector<glm::vec3>& controls, int index, const glm::vec3& pos) const
{
    // Point 1 belongs to the first anchor, which has no backward tangent to turn.
    if (index != 1) MirrorOpposite(controls, index - 1, index - 2, pos);
    controls.at(index) = pos;
}

void BackwardsSetter::Set(std::vector<glm::vec3>& controls, int index, const glm::vec3& pos) const
{
    // The tangent before the last anchor has no forward partner, for example point 5 of 7.
    if (index + 1 != static_cast<int>(controls.size()) - 1) MirrorOpposite(controls, index + 1, index + 2, pos);
    controls.at(index) = pos;
}

void PivotSetter::Set(std::vector<glm::vec3>& controls, int index, const glm::vec3& pos) const
{
    // Taken before the anchor is overwritten; afterwards the difference would be zero and the
    // tangents would stay behind.
    const glm::vec3 offset = pos - controls.at(index);
    controls.at(index) = pos;
    if (index > 0) controls.at(index - 1) += offset;
    if (index < static_cast<int>(controls.size()) - 1) controls.at(index + 1) += offset;
}

void ControlPositionSetter::Set(std::vector<glm::vec3>& controls, int index, ControlType type, const glm::vec3& pos)
{
    static const PivotSetter pivot;
    static const ForwardSetter forward;
    static const BackwardsSetter backwards;
    // The order must follow the values of ControlType, which index this table.
    static const IPositionSetter* const setters[] = {&pivot, &forward, &backwards};
    setters[static_cast<int>(type)]->Set(controls, index, pos);
}

} // namespace Orvex::TechArt::Tools::Bezier
