/*
 * Owns a path's control lists and edits them as a unit: points, rotations and scales change
 * together, the tangents around the edit are rebuilt, and listeners are told last. The two
 * evaluators work on these same lists by reference and are created on Awake or on first need.
 * Reset only refills the lists; it raises no change event.
 */
#include "tools/bezier/BezierData.h"

#include "engine/core/SceneObject.h"

#include <stdexcept>

namespace Orvex::TechArt::Tools::Bezier {

BezierData::BezierData() { Reset(); }

const glm::vec3& BezierData::Start() const { return m_points.at(0); }

BezierTransform& BezierData::GetBezierTransform()
{
    RequireEvaluators();
    return *m_bezierTransform;
}

void BezierData::Reset()
{
    m_points = {{0, 0, -1}, {0, 0, 1}, {0, 0, 2}, {0, 0, 4}, {0, 0, 6}, {0, 0, 7}, {0, 0, 9}};
    // Seven points make (7 - 1) / 3 = 2 segments, hence three anchors with one rotation and one
    // scale each.
    m_rotations.assign(3, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    m_scales.assign(3, glm::vec3(1.0f));
}

void BezierData::Init()
{
    // Both evaluators refer to the member lists themselves, so inserts, erases and Reset need no
    // new Init. A second Init destroys the old evaluators, which ends any reference taken from
    // GetBezierTransform.
    m_bezierTransform = std::make_unique<BezierTransform>(GetTransform(), m_points, m_rotations, m_scales);
    m_bezierButificator = std::make_unique<BezierButificator>(m_points, m_rotations, m_scales);
}

void BezierData::RequireEvaluators()
{
    if (!m_bezierTransform) Init();
}

void BezierData::AddControlPoint(int leftIndex, const glm::vec3& p)
{
    RequireEvaluators();
    const glm::vec3 local = GetTransform().InverseTransformPoint(p);
    const glm::vec3 tangent = m_bezierTransform->GetTangent(leftIndex, local);
    // These reads come before the first insert, so an index without a full segment throws while
    // the three lists still match.
    const float length = 0.25f * glm::distance(m_points.at(leftIndex + 3), m_points.at(leftIndex));
    const int anchor = leftIndex / 3;
    const glm::vec3 scale = (m_scales.at(anchor) + m_scales.at(anchor + 1)) / 2.0f;
    // The new triple goes between the segment's two tangents. For leftIndex 0 it takes places 2, 3
    // and 4, the old backward tangent moves to 5 and the old end anchor to 6, so the new anchor is
    // leftIndex + 3.
    m_points.insert(m_points.begin() + leftIndex + 2, {local - tangent * length, local, local + tangent * length});
    m_rotations.insert(m_rotations.begin() + anchor + 1, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    m_scales.insert(m_scales.begin() + anchor + 1, scale);
    m_bezierButificator->ButifyEdges(leftIndex + 3);
    m_onChanged.Raise();
}

void BezierData::RemoveControlPoint(int index)
{
    RequireEvaluators();
    const int count = static_cast<int>(m_points.size());
    if (index < 0 || index >= count || index % 3 != 0)
        throw std::out_of_range("Index was out of range: not an anchor of the path.");
    if (count <= 4) throw std::out_of_range("A path keeps at least one segment.");
    const int anchor = index / 3;
    // The three points that leave: the anchor with its tangents, or an end anchor with its
    // tangent and the one facing it.
    const int first = index == 0 ? 0 : (index == count - 1 ? count - 3 : index - 1);
    m_points.erase(m_points.begin() + first, m_points.begin() + first + 3);
    m_rotations.erase(m_rotations.begin() + anchor);
    m_scales.erase(m_scales.begin() + anchor);
    // After the erase, `index` names the anchor that followed the removed one: with 7 points and
    // index 3, points 2 to 4 leave and old point 6 becomes point 3. Removing an end anchor joins
    // no segments, so nothing is rebuilt.
    if (index != 0 && index != count - 1) m_bezierButificator->RebuildAvailableControls(index);
    m_onChanged.Raise();
}

void BezierData::Butify(int index)
{
    RequireEvaluators();
    m_bezierButificator->Butify(index);
    m_onChanged.Raise();
}

void BezierData::MoveThrough(float step, const PositionHandler& onPositionHandler)
{
    RequireEvaluators();
    // A step above 1 returns quietly before the check that would throw for it; zero, negative and
    // NaN steps still throw.
    if (step > 1.0f) return;
    BezierTransform::RequireStep(step);
    // t begins at `step`, so a segment's start is not reported: a step of 0.25 gives 0.25, 0.5,
    // 0.75 and 1.
    for (int from = 0; from < static_cast<int>(m_points.size()) - 3; from += 3)
        for (float t = step; t <= 1.0f; t += step)
            onPositionHandler(from, m_bezierTransform->GetPosition(from, t), m_bezierTransform->GetWorldRotation(from, t),
                m_bezierTransform->GetWorldScale(from, t));
}

} // namespace Orvex::TechArt::Tools::Bezier
