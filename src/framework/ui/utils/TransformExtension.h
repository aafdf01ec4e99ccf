#pragma once

#include "engine/core/Transform.h"

#include <vector>

namespace Orvex::Core::Utils::TransformExtension {

// The direct children, in sibling order.
std::vector<engine::Transform*> GetAllChildrenList(const engine::Transform& transform);
// The direct children whose own active flag is set, in sibling order.
std::vector<engine::Transform*> GetActiveChildren(const engine::Transform& transform);

} // namespace Orvex::Core::Utils::TransformExtension
