#pragma once

namespace engine {

// The two directions a user-interface rectangle is laid out along.
enum class Axis { Horizontal = 0, Vertical = 1 };

// 0 for x, 1 for y: indexes a glm::vec2.
constexpr int AxisIndex(Axis axis)
{
    return static_cast<int>(axis);
}

} // namespace engine
