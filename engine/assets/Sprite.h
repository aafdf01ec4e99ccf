#pragma once

#include <string>

namespace engine {

// A sprite stands for an image: nothing is drawn, so it carries only what layout reads.
struct Sprite {
    std::string name;
    float width = 0.0f;
    float height = 0.0f;
    float pixelsPerUnit = 100.0f;
};

} // namespace engine
