/*
 * Maps an object or component of a tree being copied to its twin in the copy, by position instead
 * of name. Open scopes form a stack through one shared pointer, so they must close in the reverse
 * order of opening. Objects are matched by child index at each level and components by their place
 * among those the copy carries, so the copy has to be built in the original's order.
 */
#include "engine/assets/CopyScope.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <typeinfo>

namespace engine {
namespace {

const CopyScope* g_current = nullptr;

// Walks up from `target` to `root`, then down `copy` along the same child indices.
SceneObject* Mirror(const SceneObject& target, const SceneObject& root, SceneObject& copy)
{
    if (&target == &root) return &copy;
    const SceneObject* parent = target.Parent();
    // A target that runs out of parents before meeting the root lies outside the tree; the null
    // makes Counterpart hand back the target itself.
    if (!parent) return nullptr;
    SceneObject* mirroredParent = Mirror(*parent, root, copy);
    if (!mirroredParent) return nullptr;
    const auto& children = mirroredParent->Children();
    const auto index = static_cast<std::size_t>(target.GetTransform().GetSiblingIndex());
    return index < children.size() ? children[index].get() : nullptr;
}

} // namespace

CopyScope::CopyScope(const SceneObject& original)
    : m_original(original)
    , m_outer(g_current)
{
    g_current = this;
}

CopyScope::~CopyScope()
{
    g_current = m_outer;
}

const CopyScope* CopyScope::Current()
{
    return g_current;
}

bool CopyScope::Copies(const Component& component)
{
    return !dynamic_cast<const Transform*>(&component) && ComponentRegistry::Global().Find(typeid(component));
}

SceneObject* CopyScope::Counterpart(SceneObject& target, SceneObject& copyRoot) const
{
    SceneObject* mirrored = Mirror(target, m_original, copyRoot);
    return mirrored ? mirrored : &target;
}

Component* CopyScope::Counterpart(Component& target, SceneObject& copyRoot) const
{
    SceneObject& owner = target.GetSceneObject();
    SceneObject* mirrored = Mirror(owner, m_original, copyRoot);
    if (!mirrored) return &target;
    if (dynamic_cast<Transform*>(&target)) return &mirrored->GetTransform();
    if (!Copies(target)) return nullptr;
    // The copy holds the carried components in the original's order, after its transform.
    std::size_t index = 1;
    // With Transform, A, an unregistered B and then C, target C gets index 2, because only A is
    // counted before it.
    for (const auto& component : owner.Components()) {
        if (component.get() == &target) break;
        if (Copies(*component)) ++index;
    }
    const auto& copied = mirrored->Components();
    return index < copied.size() ? copied[index].get() : nullptr;
}

} // namespace engine
