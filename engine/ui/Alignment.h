#pragma once

#include "engine/ui/Axis.h"

namespace engine {

// Where content sits inside a larger box: text inside its rectangle, children inside a layout group.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Share of the free space that goes before the content: 0, 0.5 or 1. Vertically, 0 is the top,
// because layouts place children from the top down.
constexpr float AlignmentFraction(Alignment alignment, Axis axis)
{
    const int index = static_cast<int>(alignment);
    const int step = axis == Axis::Horizontal ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

} // namespace engine
