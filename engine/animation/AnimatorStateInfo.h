#pragma once

#include <string_view>

namespace engine {

// What a layer is playing. The names point into the animator's graph and stay valid while
// the animator keeps that graph.
struct AnimatorStateInfo {
    std::string_view name;
    std::string_view tag;
    // Loops counted in the whole part: 2.5 is the middle of the third pass. A clip that does
    // not loop keeps counting past 1 while it holds its end.
    float normalizedTime = 0.0f;
    float length = 0.0f; // seconds
    float speed = 1.0f;  // the state's own speed, without the animator's
    bool loop = false;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
    bool IsTag(std::string_view stateTag) const { return !tag.empty() && tag == stateTag; }
};

} // namespace engine
