/*
 * Spreads the active children along a curve at equal distances of arc length rather than equal
 * steps of x. UpdateLayout sums the lengths of the sampled segments, gives each child its share of
 * the total, and PointAtLength walks the same segments again to turn that length into a point.
 * Points are in curve units and are scaled to the group's rect at the end. The layout changes only
 * when UpdateLayout is called.
 */
#include "framework/ui/utils/UICurveLayoutGroup.h"

#include "framework/ui/utils/TransformExtension.h"

#include "engine/core/SceneObject.h"
#include "engine/serialization/codecs/AnimationCurveCodec.h"

#include <algorithm>
#include <cmath>

namespace Orvex::Core::UI {
namespace {

constexpr float LengthTolerance = 1e-5f;

} // namespace

const engine::FieldTable<UICurveLayoutGroup>& UICurveLayoutGroup::Fields()
{
    static const auto table = engine::FieldTable<UICurveLayoutGroup>{}
        .Add("m_animationCurve", &UICurveLayoutGroup::m_animationCurve)
        .Add("m_curveStepsCount", &UICurveLayoutGroup::m_curveStepsCount);
    return table;
}

void UICurveLayoutGroup::Awake()
{
    m_cachedRectTransform = &engine::RectTransform::Require(GetSceneObject());
}

float UICurveLayoutGroup::SegmentLength(int segment) const
{
    // The lower bound of 1 avoids a division by zero when the step count is zero or negative.
    const float step = 1.0f / static_cast<float>(std::max(m_curveStepsCount, 1));
    const float rise = m_animationCurve.Evaluate(static_cast<float>(segment + 1) * step) - m_animationCurve.Evaluate(static_cast<float>(segment) * step);
    return std::sqrt(step * step + rise * rise);
}

glm::vec2 UICurveLayoutGroup::PointAtLength(float length) const
{
    const float step = 1.0f / static_cast<float>(std::max(m_curveStepsCount, 1));
    float walked = 0.0f;
    for (int segment = 0; segment + 1 < m_curveStepsCount; ++segment) {
        const float segmentLength = SegmentLength(segment);
        walked += segmentLength;
        // The last child asks for the whole curve length, and rounding can leave the walked sum
        // just short of it; without the tolerance that child would fall through to (0, 0).
        if (walked > length || std::abs(walked - length) <= LengthTolerance) {
            // Steps back from the segment's end by the overshoot. On a flat curve with 5 steps,
            // length 0.5 is passed in segment 2 at 0.6, so x = 0.4 + 0.2 * (1 - 0.1 / 0.2) = 0.5.
            const float x = static_cast<float>(segment) * step + step * (1.0f - (walked - length) / segmentLength);
            return {x, m_animationCurve.Evaluate(x)};
        }
    }
    // Reached when the length lies beyond the sampled curve, or when fewer than two steps leave no
    // segment to walk.
    return {0.0f, 0.0f};
}

void UICurveLayoutGroup::UpdateLayout()
{
    engine::RectTransform* group = m_cachedRectTransform.Get();
    if (!group) group = &engine::RectTransform::Require(GetSceneObject());

    // The sampled curve runs from x = 0 to x = (N - 1) / N.
    float curveLength = 0.0f;
    if (!m_animationCurve.keys.empty())
        for (int segment = 0; segment + 1 < m_curveStepsCount; ++segment) curveLength += SegmentLength(segment);

    // Inactive children take no slot, so the others close up around them.
    const std::vector<engine::Transform*> children = Utils::TransformExtension::GetActiveChildren(group->GetTransform());
    if (children.empty()) return;
    const engine::Rect rect = group->GetRect();
    const std::size_t count = children.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A single child sits at half a unit of arc length, not half of the curve's.
        const float length = count == 1 ? 0.5f : static_cast<float>(i) * curveLength / static_cast<float>(count - 1);
        const glm::vec2 point = PointAtLength(length);
        // A child without a RectTransform is not moved, but its slot stays empty because it was
        // counted.
        if (auto* child = children[i]->GetSceneObject().GetComponent<engine::RectTransform>())
            child->SetAnchoredPosition({rect.x + point.x * rect.width, rect.y + point.y * rect.height});
    }
}

} // namespace Orvex::Core::UI
