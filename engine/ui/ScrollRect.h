#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/IDragHandler.h"

#include <glm/glm.hpp>

namespace engine {

class RectTransform;

// Shows a part of a larger content rectangle through a viewport and moves the content when
// dragged, never past its edges. The normalized position on each axis is 0 when the content's
// left (bottom) edge lines up with the viewport's, 1 when its right (top) edge does: vertical 1 is
// the top of the content. A content no larger than the viewport does not move: it sits by its
// pivot, as if it were padded to the viewport's size.
class ScrollRect final : public Behaviour, public IDragHandler {
public:
    RectTransform* Content() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = content; }
    // The scroll rect's own rectangle unless another one is set.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }
    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool horizontal) { m_horizontal = horizontal; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool vertical) { m_vertical = vertical; }

    // (0, 0) without content.
    glm::vec2 NormalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }
    // 0..1 on each axis; values outside are clamped.
    void SetNormalizedPosition(const glm::vec2& position);
    float HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedAlong(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedAlong(1, position); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override {}

protected:
    void Awake() override;

private:
    struct Bounds {
        glm::vec2 min;
        glm::vec2 max;
        glm::vec2 Size() const { return max - min; }
    };

    // Both in the viewport's local space.
    Bounds ViewBounds() const;
    Bounds ContentBounds(const RectTransform& content) const;
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float position);
    // Moves the content by a distance given in the viewport's local space.
    void MoveContent(RectTransform& content, const glm::vec2& viewportDelta);
    glm::vec2 PointerInViewport(const glm::vec2& screenPoint) const;

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    glm::vec2 m_dragPointerStart{0.0f};
    glm::vec2 m_dragContentStart{0.0f};
    bool m_dragging = false;
};

} // namespace engine
