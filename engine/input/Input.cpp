#include "engine/input/Input.h"

#include "engine/core/Engine.h"

namespace engine {

Input::Input(Engine& engine)
{
    engine.Stages().Add(FrameStage::Input, StageOrder::Input, [this] { BeginFrame(); });
}

void Input::PressPrimary(const glm::vec2& position)
{
    m_pendingDown = true;
    m_position = position;
}

void Input::ReleasePrimary(const glm::vec2& position)
{
    m_pendingUp = true;
    m_position = position;
}

void Input::BeginFrame()
{
    m_downThisFrame = m_pendingDown;
    m_upThisFrame = m_pendingUp;
    if (m_pendingDown) m_held = true;
    if (m_pendingUp) m_held = false;
    m_pendingDown = false;
    m_pendingUp = false;
}

} // namespace engine
