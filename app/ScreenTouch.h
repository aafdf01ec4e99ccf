#pragma once

#include "engine/ui/PointerInput.h"

#include <glm/vec2.hpp>

namespace engine {
class Input;
class RectTransform;
} // namespace engine

namespace app {

// The autopilot's finger. A tap goes through the interface's hit-testing, so it presses only
// what lies on top under the finger, as a player's would; a drag moves a touch finger across
// the screen over a few frames, for whatever listens to fingers (the pose handles).
class ScreenTouch {
public:
    static constexpr int DragMoves = 6;

    explicit ScreenTouch(engine::Input& fingers);

    // The centre of a widget on the screen, in pixels from the lower-left corner.
    static glm::vec2 CentreOf(const engine::RectTransform& widget);

    // Whether the widget is what a finger at its centre would touch: nothing covers it there.
    static bool IsOnTop(const engine::RectTransform& widget);
    // Taps the widget's centre when it is on top; false when something else covers it or the tap
    // clicked nothing.
    bool Tap(const engine::RectTransform& widget);

    // The finger goes down at `from` on the next frame, reaches `to` in DragMoves frames and
    // lifts on the frame after. Call Step once per frame until IsDragging is false.
    void StartDrag(const glm::vec2& from, const glm::vec2& to);
    void Step();
    bool IsDragging() const { return m_move >= 0; }

private:
    engine::PointerInput m_pointer;
    engine::Input& m_fingers;
    glm::vec2 m_from{0.0f};
    glm::vec2 m_to{0.0f};
    int m_move = -1;
};

} // namespace app
