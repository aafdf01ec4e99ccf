/*
 * Queues finger changes as they arrive and applies them in one batch when the engine runs the
 * input stage, so the finger list stays fixed between batches. BeginFrame first drops what lasted
 * one frame, then Apply turns each queued change into the Down, Set and Up flags that the Primary
 * queries read from finger 0.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <utility>

namespace engine {

Input::Input(Engine& engine)
{
    // The callback holds this object's address, so the object must stay in place for as long as
    // the stage can run it.
    engine.Stages().Add(FrameStage::Input, StageOrder::Input, [this] { BeginFrame(); });
}

void Input::FingerDown(int index, const glm::vec2& position)
{
    m_pending.push_back({Change::Down, index, position});
}

void Input::FingerMove(int index, const glm::vec2& position)
{
    m_pending.push_back({Change::Move, index, position});
}

void Input::FingerUp(int index, const glm::vec2& position)
{
    m_pending.push_back({Change::Up, index, position});
}

bool Input::PrimaryDown() const
{
    const Finger* primary = FindFinger(0);
    return primary && primary->Down;
}

bool Input::PrimaryUp() const
{
    const Finger* primary = FindFinger(0);
    return primary && primary->Up;
}

bool Input::PrimaryHeld() const
{
    const Finger* primary = FindFinger(0);
    return primary && primary->Set;
}

glm::vec2 Input::PrimaryPosition() const
{
    const Finger* primary = FindFinger(0);
    return primary ? primary->ScreenPosition : m_lastPrimaryPosition;
}

const Finger* Input::FindFinger(int index) const
{
    const auto found = std::find_if(m_fingers.begin(), m_fingers.end(), [index](const Finger& finger) { return finger.Index == index; });
    return found == m_fingers.end() ? nullptr : &*found;
}

Finger* Input::Find(int index)
{
    // The pointer holds only until m_fingers gains or loses an element.
    return const_cast<Finger*>(std::as_const(*this).FindFinger(index));
}

void Input::BeginFrame()
{
    // Must come before the new changes, so that Up lasts one frame. A finger pressed and lifted
    // between two frames ends with Down and Up true and Set false: it is seen for one frame and
    // erased here in the next.
    std::erase_if(m_fingers, [](const Finger& finger) { return !finger.Set; });
    for (Finger& finger : m_fingers) finger.Down = false;
    for (const PendingChange& pending : m_pending) Apply(pending);
    m_pending.clear();
}

void Input::Apply(const PendingChange& pending)
{
    // Recorded even when the change is ignored below, such as a move while finger 0 is not
    // touching, so PrimaryPosition still follows it.
    if (pending.index == 0) m_lastPrimaryPosition = pending.position;
    Finger* finger = Find(pending.index);
    switch (pending.change) {
    case Change::Down:
        // A finger that lifted earlier in this frame touches again as a new touch.
        if (finger && finger->Set) return;
        // Erasing and appending, instead of reusing the entry, keeps the list in the order the
        // fingers went down. The finger pointer must not be used after this.
        if (finger) std::erase_if(m_fingers, [&](const Finger& lifted) { return lifted.Index == pending.index; });
        m_fingers.push_back({pending.index, pending.position, pending.position, true, false, true});
        return;
    case Change::Move:
        if (finger && finger->Set) finger->ScreenPosition = pending.position;
        return;
    case Change::Up:
        if (!finger || !finger->Set) return;
        finger->ScreenPosition = pending.position;
        finger->Set = false;
        finger->Up = true;
        return;
    }
}

} // namespace engine
