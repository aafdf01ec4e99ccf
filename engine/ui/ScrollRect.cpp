/*
 * Converts between where the content lies and a normalized scroll position, and turns drags into
 * content movement. ViewBounds and ContentBounds give two boxes in the viewport's local space;
 * NormalizedAlong reads a position from them, and SetNormalizedAlong turns one back into a shift
 * that MoveContent applies. No scroll position is stored: it is worked out from the transforms on
 * each call. OnDrag needs an accepted OnBeginDrag first, because it measures from the pointer and
 * content positions kept there.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace engine {

void ScrollRect::Awake()
{
    RectTransform::Require(GetSceneObject());
}

RectTransform& ScrollRect::Viewport() const
{
    if (RectTransform* viewport = m_viewport.Get()) return *viewport;
    return RectTransform::Require(GetSceneObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const
{
    const Rect rect = Viewport().GetRect();
    return {rect.Min(), rect.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds(const RectTransform& content) const
{
    const Transform& viewport = Viewport().GetTransform();
    constexpr float Far = std::numeric_limits<float>::infinity();
    // Starts inside out, so the first corner replaces both ends.
    Bounds bounds{glm::vec2(Far), glm::vec2(-Far)};
    for (const glm::vec3& corner : content.GetWorldCorners()) {
        const glm::vec2 local(viewport.InverseTransformPoint(corner));
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    // Smaller than the view: padded out around the content's pivot.
    const Bounds view = ViewBounds();
    // With a view 100 wide, content 60 wide and pivot 0.5, the shortfall is 40 and each side grows
    // by 20; with pivot 0 all 40 go to the right.
    const glm::vec2 shortfall = glm::max(view.Size() - bounds.Size(), glm::vec2(0.0f));
    bounds.min -= shortfall * content.Pivot();
    bounds.max += shortfall * (glm::vec2(1.0f) - content.Pivot());
    return bounds;
}

float ScrollRect::NormalizedAlong(int axis) const
{
    const RectTransform* content = m_content.Get();
    if (!content) return 0.0f;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds(*content);
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // With nothing hidden there is no distance to divide by, so the answer is one end or the
    // other.
    if (hidden <= 0.0f) return view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f;
    // Not clamped: content moved past an edge gives a value below 0 or above 1, which
    // SetNormalizedAlong then pulls back at the end of OnDrag.
    return (view.min[axis] - bounds.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& position)
{
    SetNormalizedAlong(0, position.x);
    SetNormalizedAlong(1, position.y);
}

void ScrollRect::SetNormalizedAlong(int axis, float position)
{
    RectTransform* content = m_content.Get();
    if (!content) return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds(*content);
    const float hidden = std::max(bounds.Size()[axis] - view.Size()[axis], 0.0f);
    // With the view starting at -50, 200 hidden and position 0.25, the content's low edge goes to
    // -50 - 0.25 * 200 = -100.
    const float targetMin = view.min[axis] - std::clamp(position, 0.0f, 1.0f) * hidden;
    glm::vec2 delta(0.0f);
    delta[axis] = targetMin - bounds.min[axis];
    MoveContent(*content, delta);
}

void ScrollRect::MoveContent(RectTransform& content, const glm::vec2& viewportDelta)
{
    if (viewportDelta == glm::vec2(0.0f)) return;
    // Converted as a vector, not a point, so the origins of the viewport and the parent do not
    // shift the distance.
    const glm::vec3 world = Viewport().GetTransform().TransformVector({viewportDelta, 0.0f});
    const Transform* parent = content.GetTransform().Parent();
    const glm::vec2 local(parent ? parent->InverseTransformVector(world) : world);
    content.SetAnchoredPosition(content.AnchoredPosition() + local);
}

glm::vec2 ScrollRect::PointerInViewport(const glm::vec2& screenPoint) const
{
    return glm::vec2(Viewport().GetTransform().InverseTransformPoint({screenPoint, 0.0f}));
}

void ScrollRect::OnBeginDrag(const PointerEvent& event)
{
    RectTransform* content = m_content.Get();
    m_dragging = content && IsActiveAndEnabled();
    if (!m_dragging) return;
    // From the press, so the content stays under the finger through the drag threshold.
    m_dragPointerStart = PointerInViewport(event.pressPosition);
    m_dragContentStart = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event)
{
    RectTransform* content = m_content.Get();
    if (!m_dragging || !content) return;
    glm::vec2 moved = PointerInViewport(event.position) - m_dragPointerStart;
    if (!m_horizontal) moved.x = 0.0f;
    if (!m_vertical) moved.y = 0.0f;
    // Back to the start first, because moved is the whole distance since the press; added to the
    // current position, it would count earlier events again.
    content->SetAnchoredPosition(m_dragContentStart);
    MoveContent(*content, moved);
    // Never past the edges.
    if (m_horizontal) SetNormalizedAlong(0, NormalizedAlong(0));
    if (m_vertical) SetNormalizedAlong(1, NormalizedAlong(1));
}

} // namespace engine
