/*
 * Works the interface by two separate routes: a tap is a raycast check followed by a pointer
 * click, while a drag is sent to the input as raw finger events. StartDrag presses the finger and
 * resets m_move; after that, one Step call makes one move or the final lift, and m_move is -1 when
 * no drag is running.
 */
#include "ScreenTouch.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

// The autopilot drags with one finger only.
constexpr int DragFinger = 0;

bool IsWithin(const engine::SceneObject& object, const engine::SceneObject& root)
{
    for (const engine::SceneObject* at = &object; at; at = at->Parent())
        if (at == &root) return true;
    return false;
}

} // namespace

ScreenTouch::ScreenTouch(engine::Input& fingers)
    : m_fingers(fingers)
{
}

glm::vec2 ScreenTouch::CentreOf(const engine::RectTransform& widget)
{
    const auto corners = widget.GetWorldCorners();
    // A root canvas's world space is screen pixels.
    return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

bool ScreenTouch::IsOnTop(const engine::RectTransform& widget)
{
    // The topmost graphic is often a child, such as a button's label, so a hit counts when the
    // widget is that graphic's object or one of its ancestors.
    const engine::Graphic* top = engine::GraphicRaycaster::Raycast(CentreOf(widget));
    return top && IsWithin(top->GetSceneObject(), widget.GetSceneObject());
}

bool ScreenTouch::Tap(const engine::RectTransform& widget)
{
    return IsOnTop(widget) && m_pointer.Click(CentreOf(widget));
}

void ScreenTouch::StartDrag(const glm::vec2& from, const glm::vec2& to)
{
    m_from = from;
    m_to = to;
    m_move = 0;
    m_fingers.FingerDown(DragFinger, from);
}

void ScreenTouch::Step()
{
    if (m_move < 0) return;
    if (m_move == DragMoves) {
        m_fingers.FingerUp(DragFinger, m_to);
        m_move = -1;
        return;
    }
    ++m_move;
    // With DragMoves at 6, the first step gives 1/6 and the sixth exactly 1, so the finger rests
    // on m_to before the seventh call lifts it.
    const float t = static_cast<float>(m_move) / static_cast<float>(DragMoves);
    m_fingers.FingerMove(DragFinger, m_from + (m_to - m_from) * t);
}

} // namespace app
