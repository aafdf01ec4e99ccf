#pragma once

#include <glm/vec2.hpp>

namespace engine {

// One touch on the screen, from the frame it goes down to the frame it lifts. Screen positions
// are pixels from the lower-left corner. Finger 0 is the primary pointer.
struct Finger {
    int Index = 0;
    glm::vec2 ScreenPosition{0.0f};
    glm::vec2 StartScreenPosition{0.0f};
    bool Down = false; // went down this frame
    bool Up = false;   // lifted this frame
    bool Set = false;  // touching this frame

    // Touching, or lifted this frame.
    bool IsLive() const { return Set || Up; }
};

} // namespace engine
