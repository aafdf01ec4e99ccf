#pragma once

#include <glm/glm.hpp>

namespace engine {

// One step of a pointer gesture, in screen pixels (origin at the lower-left corner).
struct PointerEvent {
    glm::vec2 position{0.0f};
    // Where the pointer went down.
    glm::vec2 pressPosition{0.0f};
    // Movement since the previous event of the gesture.
    glm::vec2 delta{0.0f};
};

} // namespace engine
