#pragma once

#include <string>

namespace engine {

// A sound stands for its clip: nothing is played, so it carries its name and length.
struct AudioClip {
    std::string name;
    float length = 0.0f;
};

} // namespace engine
