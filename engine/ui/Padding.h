#pragma once

#include "engine/ui/Axis.h"

namespace engine {

// Space kept free inside a layout group's rectangle, on each side.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
    // Left or top: where layouts start placing children.
    float Leading(Axis axis) const { return axis == Axis::Horizontal ? left : top; }

    friend bool operator==(const Padding&, const Padding&) = default;
};

} // namespace engine
