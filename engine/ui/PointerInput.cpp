/*
 * Turns pointer positions into drag and click calls on components. A press raycasts once and
 * remembers the click and drag handlers found from the hit graphic upwards. Moves go to the
 * remembered drag handler whatever lies under the pointer by then, while a click also needs the
 * release to find the same click handler. The last position is kept between events to work out
 * each delta.
 */
#include "engine/ui/PointerInput.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"

#include <glm/geometric.hpp>

namespace engine {

template <class Handler>
Component* PointerInput::FindHandler(const Graphic* hit)
{
    if (!hit) return nullptr;
    for (const SceneObject* object = &hit->GetSceneObject(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
            if (dynamic_cast<Handler*>(component.get()) && behaviour && behaviour->IsActiveAndEnabled())
                return component.get();
        }
    }
    return nullptr;
}

PointerEvent PointerInput::EventAt(const glm::vec2& position) const
{
    return {position, m_pressPosition, position - m_lastPosition};
}

void PointerInput::Down(const glm::vec2& position)
{
    // Ending at the last known position gives the old drag a zero delta instead of a jump to the
    // new press.
    if (m_down) EndDrag(m_lastPosition);
    const Graphic* hit = GraphicRaycaster::Raycast(position);
    m_down = true;
    m_dragging = false;
    m_pressPosition = position;
    m_lastPosition = position;
    m_clickTarget = FindHandler<IPointerClickHandler>(hit);
    m_dragTarget = FindHandler<IDragHandler>(hit);
}

void PointerInput::Move(const glm::vec2& position)
{
    if (!m_down) return;
    // Built before m_lastPosition moves on, otherwise the delta would be zero.
    const PointerEvent event = EventAt(position);
    m_lastPosition = position;
    auto* handler = dynamic_cast<IDragHandler*>(m_dragTarget.Get());
    if (!handler) return;
    if (!m_dragging) {
        // After a press at (100, 100), a move to (106, 108) is exactly 10 pixels away and begins
        // the drag; that one event reaches both OnBeginDrag and OnDrag.
        if (glm::distance(position, m_pressPosition) < DragThreshold) return;
        m_dragging = true;
        handler->OnBeginDrag(event);
    }
    handler->OnDrag(event);
}

void PointerInput::EndDrag(const glm::vec2& position)
{
    if (m_dragging)
        if (auto* handler = dynamic_cast<IDragHandler*>(m_dragTarget.Get())) handler->OnEndDrag(EventAt(position));
    m_dragging = false;
    m_down = false;
}

bool PointerInput::Up(const glm::vec2& position)
{
    if (!m_down) return false;
    // Read before EndDrag clears it.
    const bool dragged = m_dragging;
    EndDrag(position);
    if (dragged) return false;
    Component* pressed = m_clickTarget.Get();
    // The handler is looked up again, so one disabled since the press gets no click.
    if (!pressed || FindHandler<IPointerClickHandler>(GraphicRaycaster::Raycast(position)) != pressed) return false;
    dynamic_cast<IPointerClickHandler*>(pressed)->OnPointerClick(EventAt(position));
    return true;
}

bool PointerInput::Click(const glm::vec2& position)
{
    Down(position);
    return Up(position);
}

} // namespace engine
