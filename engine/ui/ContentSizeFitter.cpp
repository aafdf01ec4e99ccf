#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Awake()
{
    RectTransform::Require(GetSceneObject());
}

void ContentSizeFitter::SetDirty()
{
    LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Require(GetSceneObject()));
}

void ContentSizeFitter::SetFit(Axis axis, FitMode mode)
{
    if (m_fit[AxisIndex(axis)] == mode) return;
    m_fit[AxisIndex(axis)] = mode;
    SetDirty();
}

void ContentSizeFitter::SetLayout(Axis axis)
{
    const FitMode mode = Fit(axis);
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = RectTransform::Require(GetSceneObject());
    rect.SetSizeWithCurrentAnchors(
        axis, mode == FitMode::MinSize ? LayoutUtility::MinSize(rect, axis) : LayoutUtility::PreferredSize(rect, axis));
}

} // namespace engine
