#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace Orvex::Core::Utils::TransformExtension {

// The direct children, in sibling order.
std::vector<engine::Transform*> GetAllChildrenList(const engine::Transform& transform);
// The direct children whose own active flag is set, in sibling order.
std::vector<engine::Transform*> GetActiveChildren(const engine::Transform& transform);

// Child 0 is the template of the cells: copies of it are added until there are `cellsCount`
// cells after it, cells 1 to `cellsCount` are switched on, the surplus and the template off.
// A transform without children is left alone.
void SetChildrenCount(engine::Transform& rectTransform, int cellsCount);
// An active copy of `gObj` under `rectTransform` with `gObj`'s local placement; none when `gObj`
// is none or destroyed, or cannot be copied.
engine::SceneObject* AddChild(engine::Transform& rectTransform, const engine::Ref<engine::SceneObject>& gObj);

} // namespace Orvex::Core::Utils::TransformExtension
