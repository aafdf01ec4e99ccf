/*
 * Smooths a chain of cubic Bezier segments in place, in vectors the caller owns and must keep
 * alive. Anchors sit at point indexes 0, 3, 6 and so on with two controls between neighbours;
 * anchor m has its rotation and scale at m / 3. Butify picks the method for an anchor: the two
 * ends rebuild the controls around the anchor next to them, the others go through ButifySegments.
 * Index ranges are checked before the first write, so a throw leaves the data unchanged.
 */
#include "tools/bezier/BezierButificator.h"

#include "tools/math/ToolMath.h"

#include <stdexcept>

namespace Orvex::TechArt::Tools::Bezier {
namespace {

// The tangent at `tangent` laid along the edge from `anchor`, at half the edge's reach towards `towards`.
glm::vec3 HalfwayAlong(const glm::vec3& anchor, const glm::vec3& tangent, const glm::vec3& towards)
{
    // Only the length changes, by projection: anchor (0,0,0), tangent (1,0,0) and towards (6,2,0)
    // give a reach of 6 and the result (3,0,0). A towards that lies behind the anchor flips the
    // direction.
    const glm::vec3 u = Math::Normalized(tangent - anchor);
    return anchor + u * (glm::dot(towards - anchor, u) / 2.0f);
}

} // namespace

BezierButificator::BezierButificator(
    std::vector<glm::vec3>& points, std::vector<glm::quat>& rotations, std::vector<glm::vec3>& scales)
    : m_points(points)
    , m_rotations(rotations)
    , m_scales(scales)
{
}

// The index must be an anchor's, a multiple of 3. Either end needs at least seven points, since
// the neighbouring anchor must have a segment on both sides.
void BezierButificator::Butify(int index)
{
    const int last = static_cast<int>(m_points.size()) - 1;
    if (index == 0)
        RebuildControls(3);
    else if (index == last)
        RebuildControls(last - 3);
    else
        ButifySegments(index);
}

void BezierButificator::ButifySegments(int m)
{
    const int count = static_cast<int>(m_points.size());
    RequirePoints(m - 3, m + 3);
    RequireAnchors(m / 3 - 1, m / 3 + 1);
    if (m - 4 >= 0) RequirePoints(m - 4, m - 4);
    const glm::vec3 a = m_points[m - 3];
    const glm::vec3 d = m_points[m];
    const glm::vec3 g = m_points[m + 3];
    // In the plane, a (0,0), d (4,4) and g (8,0) give v (0,2): the outer controls become (0,2) and
    // (8,2), the inner ones (2,4) and (6,4), in line with d so the curve passes it smoothly.
    const glm::vec3 v = ((d - a) + (d - g)) * 0.25f;
    m_points[m - 2] = a + v;
    m_points[m + 2] = g + v;
    m_points[m + 1] = d + (g - a) * 0.25f;
    m_points[m - 1] = d + (a - g) * 0.25f;
    // The outer controls have just moved, so each is turned back in line with the control beyond
    // its anchor; at an end of the curve there is none.
    if (m - 4 >= 0) MirrorTangent(m - 2, -1);
    if (m + 4 < count) MirrorTangent(m + 2, +1);
    ButifyRotationAndScale(m / 3);
}

// Sets just the two outer controls; the inner ones are read but stay where they are.
void BezierButificator::ButifyEdges(int m)
{
    RequirePoints(m - 3, m + 3);
    RequireAnchors(m / 3 - 1, m / 3 + 1);
    m_points[m - 2] = HalfwayAlong(m_points[m - 3], m_points[m - 2], m_points[m - 1]);
    m_points[m + 2] = HalfwayAlong(m_points[m + 3], m_points[m + 2], m_points[m + 1]);
    ButifyRotationAndScale(m / 3);
}

void BezierButificator::RebuildControls(int m) { Rebuild(m, true, true); }

// Unlike RebuildControls, which throws at an end of the curve, this leaves out the side that has
// no segment.
void BezierButificator::RebuildAvailableControls(int m)
{
    Rebuild(m, m - 3 >= 0, m + 3 < static_cast<int>(m_points.size()));
}

void BezierButificator::Rebuild(int m, bool left, bool right)
{
    RequirePoints(left ? m - 3 : m, right ? m + 3 : m);
    const bool smoothAnchor = left && right;
    if (smoothAnchor) RequireAnchors(m / 3 - 1, m / 3 + 1);
    // The two controls of a segment are computed from each other, so both must see the old
    // positions; reading m_points would feed the moved m - 2 into m - 1.
    const std::vector<glm::vec3> old(m_points.begin() + (left ? m - 3 : m), m_points.begin() + (right ? m + 4 : m + 1));
    const auto at = [&](int index) { return old[index - (left ? m - 3 : m)]; };
    if (left) m_points[m - 2] = HalfwayAlong(at(m - 3), at(m - 2), at(m - 1));
    if (right) m_points[m + 2] = HalfwayAlong(at(m + 3), at(m + 2), at(m + 1));
    if (right) m_points[m + 1] = HalfwayAlong(at(m), at(m + 1), at(m + 2));
    if (left) m_points[m - 1] = HalfwayAlong(at(m), at(m - 1), at(m - 2));
    // An end anchor lacks a neighbour to average with and keeps its rotation and scale.
    if (smoothAnchor) ButifyRotationAndScale(m / 3);
}

// Turns control i to point away from the control across its anchor, keeping its own length; s is
// the step from i towards the anchor. Anchor (0,0), other (-3,0) and point (0,2) give (2,0).
void BezierButificator::MirrorTangent(int i, int s)
{
    RequirePoints(std::min(i, i + 2 * s), std::max(i, i + 2 * s));
    const glm::vec3 anchor = m_points[i + s];
    const glm::vec3 other = m_points[i + 2 * s];
    m_points[i] = anchor + Math::Normalized(anchor - other) * glm::distance(m_points[i], anchor);
}

void BezierButificator::ButifyRotationAndScale(int k)
{
    RequireAnchors(k - 1, k + 1);
    // The anchor's own former rotation and scale are discarded: neighbouring scales 1 and 3 give
    // 2.
    m_rotations[k] = Math::LerpRotation(m_rotations[k - 1], m_rotations[k + 1], 0.5f);
    m_scales[k] = (m_scales[k - 1] + m_scales[k + 1]) / 2.0f;
}

void BezierButificator::RequirePoints(int first, int last) const
{
    if (first < 0 || last >= static_cast<int>(m_points.size()))
        throw std::out_of_range("Index was out of range of the control points.");
}

void BezierButificator::RequireAnchors(int first, int last) const
{
    if (first < 0 || last >= static_cast<int>(m_rotations.size()) || last >= static_cast<int>(m_scales.size()))
        throw std::out_of_range("Index was out of range of the anchors.");
}

} // namespace Orvex::TechArt::Tools::Bezier
