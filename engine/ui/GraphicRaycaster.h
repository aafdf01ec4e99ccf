#pragma once

#include <glm/glm.hpp>

namespace engine {

class Graphic;

// Finds what the pointer touches: the topmost live raycast-target graphic whose rectangle holds
// the screen point, over the root canvases of every loaded scene. On top means in the canvas of
// the highest sort order, then later in hierarchy order (a child lies over its parent, a later
// sibling over an earlier one). Inactive objects, disabled canvases and canvas groups that do not
// block raycasts let the pointer through, with everything below them.
class GraphicRaycaster {
public:
    // nullptr when nothing is hit.
    static Graphic* Raycast(const glm::vec2& screenPoint);
};

} // namespace engine
