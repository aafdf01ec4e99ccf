#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Engine;

// The primary pointer (first touch or left mouse button) as game code reads it each frame.
// Drivers and tests press and release it between frames; the next frame's input phase makes
// those presses this frame's.
class Input {
public:
    explicit Input(Engine& engine);

    void PressPrimary(const glm::vec2& position = {});
    void ReleasePrimary(const glm::vec2& position = {});

    bool PrimaryDown() const { return m_downThisFrame; }
    bool PrimaryUp() const { return m_upThisFrame; }
    bool PrimaryHeld() const { return m_held; }
    const glm::vec2& PrimaryPosition() const { return m_position; }

private:
    void BeginFrame();

    bool m_pendingDown = false;
    bool m_pendingUp = false;
    bool m_downThisFrame = false;
    bool m_upThisFrame = false;
    bool m_held = false;
    glm::vec2 m_position{0.0f};
};

} // namespace engine
