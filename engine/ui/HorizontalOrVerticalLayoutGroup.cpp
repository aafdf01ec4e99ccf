/*
 * Works in two steps per axis: CalculateAxis combines the children's sizes into the group's own
 * minimum, preferred and flexible totals, and SetLayout then divides the actual size by means of
 * those totals. Both read the children through SizesOf, so a change there affects measuring and
 * placing alike. Along the main axis sizes add up and children follow one another; across it the
 * largest child counts and each child is placed on its own.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

// The lower bound wins when the bounds cross (a minimum larger than the room).
float ClampLowFirst(float value, float low, float high)
{
    if (value < low) return low;
    return value > high ? high : value;
}

} // namespace

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, Axis axis) const
{
    ChildSizes sizes{};
    if (ControlChildSize(axis)) {
        sizes = {LayoutUtility::MinSize(child, axis), LayoutUtility::PreferredSize(child, axis),
            LayoutUtility::FlexibleSize(child, axis)};
    } else {
        // A child that is not controlled has a fixed size, so its minimum and preferred sizes are
        // the same.
        const float own = child.SizeDelta()[AxisIndex(axis)];
        sizes = {own, own, 0.0f};
    }
    if (ChildForceExpand(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateAxis(Axis axis)
{
    const float padding = GetPadding().Total(axis);
    const bool alongMainAxis = axis == m_mainAxis;
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    for (const RectTransform* child : Children()) {
        const ChildSizes sizes = SizesOf(*child, axis);
        if (alongMainAxis) {
            totalMin += sizes.min + m_spacing;
            totalPreferred += sizes.preferred + m_spacing;
            totalFlexible += sizes.flexible;
        } else {
            totalMin = std::max(totalMin, sizes.min + padding);
            totalPreferred = std::max(totalPreferred, sizes.preferred + padding);
            totalFlexible = std::max(totalFlexible, sizes.flexible);
        }
    }
    if (alongMainAxis && !Children().empty()) {
        // The loop added a gap after each child; the one after the last is taken back. Without
        // children there is none to remove.
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    // Keeps the preferred total from falling below the minimum, which the interpolation in
    // SetLayout relies on.
    SetLayoutInput(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis)
{
    const float size = OwnRect().Size()[AxisIndex(axis)];
    const bool control = ControlChildSize(axis);
    const float alignment = AlignmentFraction(ChildAlignment(), axis);

    if (axis != m_mainAxis) {
        const float innerSize = size - GetPadding().Total(axis);
        for (RectTransform* child : Children()) {
            const ChildSizes sizes = SizesOf(*child, axis);
            // With size 200 and padding 20 the inner size is 180: a child preferring 120 gets 120,
            // or the full 180 if it is flexible.
            const float space = ClampLowFirst(innerSize, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            const float start = StartOffset(axis, space);
            if (control) {
                SetChildAlongAxis(*child, axis, start, space);
            } else {
                // The child keeps its size and is aligned within the space it was allotted.
                const float offsetInCell = (space - child->SizeDelta()[AxisIndex(axis)]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float position = GetPadding().Leading(axis);
    float flexibleShare = 0.0f;
    const float surplus = size - PreferredSize(axis);
    if (surplus > 0.0f) {
        // StartOffset adds the padding itself, so it is taken out of the preferred total first.
        // With flexible children the surplus is shared instead: 90 over a flexible total of 3
        // gives 30 per unit.
        if (FlexibleSize(axis) == 0.0f) position = StartOffset(axis, PreferredSize(axis) - GetPadding().Total(axis));
        else flexibleShare = surplus / FlexibleSize(axis);
    }
    // Short of the preferred total, every child gets the same fraction of its way from min to preferred.
    float towardsPreferred = 0.0f;
    // Equal totals would divide by zero. With minimum 100, preferred 300 and size 150 the fraction
    // is 0.25, so a child ranging from 40 to 120 gets 60.
    if (MinSize(axis) != PreferredSize(axis))
        towardsPreferred = std::clamp((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)), 0.0f, 1.0f);

    for (RectTransform* child : Children()) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float childSize = sizes.min + (sizes.preferred - sizes.min) * towardsPreferred + sizes.flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[AxisIndex(axis)]) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the allotted size, not the child's own, which is how uncontrolled children
        // get spread out.
        position += childSize + m_spacing;
    }
}

} // namespace engine
