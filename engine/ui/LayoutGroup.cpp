/*
 * Shared base of the layout groups: it gathers the children, stores the computed sizes, and offers
 * the placing helpers that derived groups call from SetLayout. Between rebuilds, LateUpdate
 * compares a hash of the active children with the last one and marks the layout dirty when they
 * differ, so adding, removing, reordering or toggling a child needs no explicit call.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Awake()
{
    RectTransform::Require(GetSceneObject());
}

RectTransform& LayoutGroup::OwnRect() const
{
    return RectTransform::Require(GetSceneObject());
}

void LayoutGroup::SetDirty()
{
    LayoutRebuilder::MarkLayoutForRebuild(OwnRect());
}

void LayoutGroup::LateUpdate()
{
    const std::uint64_t signature = ChildrenSignature();
    if (signature == m_childrenSignature) return;
    m_childrenSignature = signature;
    SetDirty();
}

std::uint64_t LayoutGroup::ChildrenSignature() const
{
    // FNV-1a over the ids of the active children, in order.
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    for (const auto& child : GetSceneObject().Children()) {
        if (!child->ActiveSelf()) continue;
        mix(child->Id().index);
        // The generation tells apart two objects that used the same index one after the other.
        mix(child->Id().generation);
    }
    return hash;
}

void LayoutGroup::CollectChildren()
{
    m_children.clear();
    for (const auto& child : GetSceneObject().Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (rect && !LayoutUtility::IgnoresLayout(*rect)) m_children.push_back(rect);
    }
}

void LayoutGroup::CalculateLayoutInput(Axis axis)
{
    // The vertical pass reuses the list gathered here, so the horizontal pass must come first.
    if (axis == Axis::Horizontal) CollectChildren();
    CalculateAxis(axis);
}

void LayoutGroup::SetLayoutInput(Axis axis, float min, float preferred, float flexible)
{
    const int i = AxisIndex(axis);
    m_min[i] = min;
    m_preferred[i] = preferred;
    m_flexible[i] = flexible;
}

float LayoutGroup::StartOffset(Axis axis, float requiredSpace) const
{
    // Size 300, required 200 and padding 10 on each side leave 80; centred, the block starts at 10
    // + 40 = 50. A negative surplus moves the start back in the same proportion.
    const float surplus = OwnRect().Size()[AxisIndex(axis)] - (requiredSpace + m_padding.Total(axis));
    return m_padding.Leading(axis) + surplus * AlignmentFraction(m_childAlignment, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position, std::optional<float> size)
{
    const int i = AxisIndex(axis);
    // Both anchors go to the parent's top-left corner, which makes the size delta the child's
    // actual size.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    if (size) {
        glm::vec2 sizeDelta = child.SizeDelta();
        sizeDelta[i] = *size;
        child.SetSizeDelta(sizeDelta);
    }
    // Read after the optional resize, so the pivot offset uses the new size. On the vertical axis,
    // position 10, extent 40 and pivot 0.5 give -10 - 20 = -30.
    const float extent = child.SizeDelta()[i];
    glm::vec2 anchored = child.AnchoredPosition();
    // x grows to the right from the left edge; y grows downwards from the top edge.
    anchored[i] = axis == Axis::Horizontal ? position + extent * child.Pivot().x
                                           : -position - extent * (1.0f - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

} // namespace engine
