#include "framework/ui/utils/TransformExtension.h"

#include "engine/core/SceneObject.h"

namespace Orvex::Core::Utils::TransformExtension {

std::vector<engine::Transform*> GetAllChildrenList(const engine::Transform& transform)
{
    std::vector<engine::Transform*> children;
    children.reserve(static_cast<std::size_t>(transform.ChildCount()));
    for (int i = 0; i < transform.ChildCount(); ++i) children.push_back(transform.GetChild(i));
    return children;
}

std::vector<engine::Transform*> GetActiveChildren(const engine::Transform& transform)
{
    std::vector<engine::Transform*> children;
    for (int i = 0; i < transform.ChildCount(); ++i) {
        engine::Transform* child = transform.GetChild(i);
        if (child->GetSceneObject().ActiveSelf()) children.push_back(child);
    }
    return children;
}

} // namespace Orvex::Core::Utils::TransformExtension
