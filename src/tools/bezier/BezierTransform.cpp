/*
 * Answers questions about a path by handing the four points of a segment to BezierCurve and
 * carrying the result into world space with the owner's transform. Searches sample the segments
 * for the nearest parameter, and Move walks on from a known place in parameter steps while adding
 * up world distance. The setters write straight into the shared lists. Points, rotations and
 * scales are read through at(), so an index outside the lists throws.
 */
#include "tools/bezier/BezierTransform.h"

#include "tools/bezier/BezierCurve.h"
#include "tools/bezier/ControlPositionSetter.h"
#include "tools/math/ToolMath.h"

#include "engine/core/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Orvex::TechArt::Tools::Bezier {

// The transform and the lists are held by reference: they must outlive this object, and edits made
// by their owner show in the next call.
BezierTransform::BezierTransform(const engine::Transform& transform, std::vector<glm::vec3>& points,
    std::vector<glm::quat>& rotations, std::vector<glm::vec3>& scales)
    : m_transform(transform)
    , m_points(points)
    , m_rotations(rotations)
    , m_scales(scales)
{
}

glm::vec3 BezierTransform::GetPosition(int from, float t) const
{
    return BezierCurve::Cube(Point(from), Point(from + 1), Point(from + 2), Point(from + 3), t);
}

glm::vec3 BezierTransform::GetWorldPosition(int from, float t) const
{
    return m_transform.TransformPoint(GetPosition(from, t));
}

// p is in the path's local space, like the points it is compared with. The direction belongs to
// the nearest sampled parameter, not to an exact projection of p.
glm::vec3 BezierTransform::GetTangent(int from, const glm::vec3& p) const
{
    const float t = GetT(from, p);
    return Math::Normalized(BezierCurve::Tangent(Point(from), Point(from + 1), Point(from + 2), Point(from + 3), t));
}

float BezierTransform::GetT(int index, const glm::vec3& p) const
{
    float distance = 0.0f;
    return BezierCurve::CubeInverse(Point(index), Point(index + 1), Point(index + 2), Point(index + 3), p, distance);
}

glm::quat BezierTransform::GetPathRotation(int index, float t) const
{
    // The last anchor starts no segment, so it is read as the end of the last one: with 7 points,
    // index 6 becomes segment 3 at t = 1.
    if (index > PointCount() - 4) {
        index = PointCount() - 4;
        t = 1.0f;
    }
    const glm::vec3 direction = BezierCurve::Tangent(Point(index), Point(index + 1), Point(index + 2), Point(index + 3), t);
    return engine::Transform::LookRotation(Math::Normalized(direction));
}

glm::quat BezierTransform::GetControlRotation(int from, float t) const
{
    const int anchor = from / 3;
    const bool last = anchor == static_cast<int>(m_rotations.size()) - 1;
    const glm::quat& start = m_rotations.at(anchor);
    // The last anchor has no successor, so its own rotation serves as both ends of the blend
    // instead of reading past the list.
    const glm::quat& end = last ? start : m_rotations.at(anchor + 1);
    return m_transform.Rotation() * Math::LerpRotation(start, end, t);
}

glm::quat BezierTransform::GetWorldRotation(int from, float t) const
{
    return m_transform.Rotation() * GetPathRotation(from, t) * GetControlRotation(from, t);
}

glm::vec3 BezierTransform::GetWorldScale(int from, float t) const
{
    const glm::vec3& start = m_scales.at(from / 3);
    const glm::vec3& end = m_scales.at(from / 3 + 1);
    return m_transform.TransformVector(start + (end - start) * std::clamp(t, 0.0f, 1.0f));
}

glm::quat BezierTransform::WorldToLocalRotation(int index, float t, const glm::quat& rot) const
{
    return glm::inverse(m_transform.Rotation()) * glm::inverse(GetPathRotation(index, t)) * rot;
}

void BezierTransform::SetControlPosition(int index, const glm::vec3& pos)
{
    // The index mod 3 picks the kind of point, for example 5 % 3 = 2, a backward tangent. The
    // setter may move neighbouring points too.
    ControlPositionSetter::Set(m_points, index, static_cast<ControlType>(index % 3), pos);
}

void BezierTransform::SetControlRotation(int index, const glm::quat& rotation)
{
    // t = 0 is the anchor's own place on the segment it starts; for the path's last anchor
    // GetPathRotation switches to the end of the last segment.
    const glm::quat local = WorldToLocalRotation(index, 0.0f, rotation);
    m_rotations.at(index / 3) = local;
}

void BezierTransform::SetControlScale(int index, const glm::vec3& scale)
{
    m_scales.at(index / 3) = m_transform.InverseTransformVector(scale);
}

InterpolationData BezierTransform::GetInterpolation(const glm::vec3& p) const
{
    // With fewer than four points the loop does not run and the result stays at segment 0, t = 0.
    InterpolationData nearest;
    float best = std::numeric_limits<float>::max();
    for (int from = 0; from < PointCount() - 3; from += 3) {
        float distance = 0.0f;
        const float t = BezierCurve::CubeInverse(Point(from), Point(from + 1), Point(from + 2), Point(from + 3), p, distance);
        if (distance < best) {
            best = distance;
            nearest = {from, t};
        }
    }
    return nearest;
}

float BezierTransform::GetTotalProgress(int index, float t) const
{
    // Each segment counts equally, whatever its length. With 7 points there are 7 / 3 = 2
    // segments, so index 3 at t = 0.5 gives (1 + 0.5) / 2 = 0.75.
    return (static_cast<float>(index / 3) + t) * (1.0f / static_cast<float>(PointCount() / 3));
}

MovementData BezierTransform::GetMovementData(const glm::vec3& p) const
{
    MovementData data;
    data.Interpolation = GetInterpolation(p);
    const auto [index, t] = data.Interpolation;
    data.Point.Position = GetWorldPosition(index, t);
    data.Point.Rotation = GetWorldRotation(index, t);
    data.Point.Scale = m_transform.TransformVector(GetWorldScale(index, t));
    data.TotalProgress = GetTotalProgress(index, t);
    return data;
}

void BezierTransform::RequireStep(float step)
{
    // A step that 1 + step rounds back to 1 would never carry t to the end of a segment.
    if (!(step > 0.0f) || step > 1.0f || 1.0f + step == 1.0f)
        throw std::out_of_range(fmt::format("Step is out of it's range (0, 1): {}!", step));
}

// Whole steps are taken until the distance is used up, and the overshoot is not carried over: if
// each step covers 0.1, a distance of 0.25 takes three steps and ends 0.3 further on.
MovementData BezierTransform::Move(const MovementData& data, float distance, float step) const
{
    RequireStep(step);
    int index = data.Interpolation.Index;
    float t = data.Interpolation.Value;
    glm::vec3 previous = data.Point.Position;
    glm::vec3 position = previous;
    while (true) {
        // The first pass measures from the stored position to the curve at the stored t, so a
        // distance of 0 stops there with index and t unchanged.
        position = GetWorldPosition(index, t);
        const float travelled = glm::distance(position, previous);
        // Cube clamps t, so the position just taken is the segment's end and the way to it still
        // counts. With step 0.4, t runs 0.4, 0.8, 1.2 and is then set to 0.4 on the next segment.
        if (t > 1.0f) {
            t = step;
            index += 3;
        }
        // Past the last segment the place is pinned to its end, which `position` already holds,
        // and the rest of the distance is dropped.
        if (index >= PointCount() - 3) {
            index = PointCount() - 4;
            t = 1.0f;
            break;
        }
        distance -= travelled;
        if (distance <= 0.0f) break;
        t += step;
        previous = position;
    }
    MovementData moved;
    moved.Interpolation = {index, t};
    moved.Point.Position = position;
    moved.Point.Rotation = GetWorldRotation(index, t);
    moved.Point.Scale = GetWorldScale(index, t);
    moved.TotalProgress = GetTotalProgress(index, t);
    return moved;
}

} // namespace Orvex::TechArt::Tools::Bezier
