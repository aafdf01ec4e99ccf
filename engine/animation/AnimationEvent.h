#pragma once

#include <string>

namespace engine {

// A call placed at a normalized time of a state's clip. Receivers pick the function by name
// and read whichever parameter it takes.
struct AnimationEvent {
    float time = 0.0f; // normalized, 0..1
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

} // namespace engine
