/*
 * Resizes the object's own rectangle to its measured content, one axis at a time. Enabling,
 * disabling or changing a fit mode only marks the rectangle for rebuild; the size itself is
 * written in SetLayout.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const FieldTable<ContentSizeFitter>& ContentSizeFitter::Fields()
{
    // Fit modes by number, 0 unconstrained, 1 minimum, 2 preferred size.
    static const auto table = FieldTable<ContentSizeFitter>{}
                                  .Add("m_HorizontalFit", &ContentSizeFitter::m_horizontalFit)
                                  .Add("m_VerticalFit", &ContentSizeFitter::m_verticalFit);
    return table;
}

void ContentSizeFitter::Awake()
{
    RectTransform::Require(GetSceneObject());
}

void ContentSizeFitter::SetDirty()
{
    LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Require(GetSceneObject()));
}

// Setting the mode already in use returns early and marks nothing.
void ContentSizeFitter::SetFit(Axis axis, FitMode mode)
{
    if (FitOf(axis) == mode) return;
    FitOf(axis) = mode;
    SetDirty();
}

// An unconstrained axis returns before anything is written, so its size stays as it was, and past
// that check any mode but MinSize means preferred.
void ContentSizeFitter::SetLayout(Axis axis)
{
    const FitMode mode = Fit(axis);
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = RectTransform::Require(GetSceneObject());
    rect.SetSizeWithCurrentAnchors(
        axis, mode == FitMode::MinSize ? LayoutUtility::MinSize(rect, axis) : LayoutUtility::PreferredSize(rect, axis));
}

} // namespace engine
