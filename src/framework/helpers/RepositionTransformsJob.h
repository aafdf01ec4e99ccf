#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <span>
#include <vector>

namespace engine {
class Transform;
}

namespace Orvex::Core::Utils {

// Places a set of transforms at targets given in the space of a common parent: transform i goes
// to ParentLocalToWorldMatrix applied to TargetPositions[i]. Nothing schedules it yet.
struct RepositionTransformsJob {
    glm::mat4 ParentLocalToWorldMatrix{1.0f};
    std::vector<glm::vec3> TargetPositions;

    // The step for one transform; `index` must be within TargetPositions.
    void Execute(std::size_t index, engine::Transform& transform) const;
    // Every transform that has a target, in order; a count that differs from the targets' is logged.
    void Run(std::span<engine::Transform* const> transforms) const;
};

} // namespace Orvex::Core::Utils
