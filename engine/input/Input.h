#pragma once

#include "engine/input/Finger.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Engine;

// The fingers on the screen as game code reads them each frame. Drivers and tests put fingers
// down, move and lift them between frames; the next frame's input phase makes those changes this
// frame's, in the order they were made. Finger 0 is the primary pointer (the first touch or the
// left mouse button).
class Input {
public:
    explicit Input(Engine& engine);

    void FingerDown(int index, const glm::vec2& position);
    void FingerMove(int index, const glm::vec2& position);
    void FingerUp(int index, const glm::vec2& position);

    void PressPrimary(const glm::vec2& position = {}) { FingerDown(0, position); }
    void ReleasePrimary(const glm::vec2& position = {}) { FingerUp(0, position); }

    bool PrimaryDown() const;
    bool PrimaryUp() const;
    bool PrimaryHeld() const;
    glm::vec2 PrimaryPosition() const;

    // Touching this frame or lifted this frame, in the order they went down.
    const std::vector<Finger>& Fingers() const { return m_fingers; }
    // None when the finger is neither touching nor lifted this frame.
    const Finger* FindFinger(int index) const;

private:
    enum class Change { Down, Move, Up };
    struct PendingChange {
        Change change;
        int index;
        glm::vec2 position;
    };

    void BeginFrame();
    void Apply(const PendingChange& pending);
    Finger* Find(int index);

    std::vector<PendingChange> m_pending;
    std::vector<Finger> m_fingers;
    glm::vec2 m_lastPrimaryPosition{0.0f};
};

} // namespace engine
