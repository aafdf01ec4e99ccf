#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvent.h"

#include <glm/glm.hpp>

namespace engine {

class Graphic;

// Drives the user interface with one pointer (a finger), as the platform's touch input, tests and
// the autopilot do: each call is one event at a screen position, in pixels from the lower-left
// corner.
//
// A press goes to the topmost graphic under it (GraphicRaycaster). Releasing over the same click
// handler (the nearest live IPointerClickHandler on the pressed graphic or above it) clicks it,
// unless a drag began. A drag begins once the pointer is DragThreshold pixels from the press and
// goes to the nearest live IDragHandler on the pressed graphic or above it, until the release.
class PointerInput {
public:
    static constexpr float DragThreshold = 10.0f;

    // A press while already down ends the earlier gesture first, without a click.
    void Down(const glm::vec2& position);
    void Move(const glm::vec2& position);
    // True when the release clicked a handler.
    bool Up(const glm::vec2& position);
    // Press and release at one point.
    bool Click(const glm::vec2& position);

    bool IsDown() const { return m_down; }
    bool IsDragging() const { return m_dragging; }

private:
    template <class Handler>
    static Component* FindHandler(const Graphic* hit);
    PointerEvent EventAt(const glm::vec2& position) const;
    void EndDrag(const glm::vec2& position);

    bool m_down = false;
    bool m_dragging = false;
    glm::vec2 m_pressPosition{0.0f};
    glm::vec2 m_lastPosition{0.0f};
    Ref<Component> m_clickTarget;
    Ref<Component> m_dragTarget;
};

} // namespace engine
