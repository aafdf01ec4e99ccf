#pragma once

#include "framework/ui/utils/TransformExtension.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

#include <type_traits>
#include <vector>

namespace Orvex::Core::Utils::TransformExtension {

// An active copy of `t`'s object under `parent`, with `t`'s local placement, as its T; none when
// `t` is none or destroyed, or when the copy has no T (a component that cannot be copied).
template <class T>
T* AddChild(engine::Transform& parent, const engine::Ref<T>& t)
{
    static_assert(std::is_base_of_v<engine::Component, T>, "the typed form copies a component's object");
    T* original = t.Get();
    if (!original) return nullptr;
    engine::SceneObject* child = AddChild(parent, engine::Ref<engine::SceneObject>(&original->GetSceneObject()));
    if (!child) return nullptr;
    T* component = child->GetComponent<T>();
    if (!component) {
        engine::Log::Error("TransformExtension: AddChild(): the copy of '{}' has no {}", child->Name(), engine::FullTypeName(typeid(T)));
        engine::Engine::Current().DestroyImmediate(*child);
    }
    return component;
}

// The T of every direct child that has one, in sibling order.
template <class T>
std::vector<T*> GetAllChildrenList(const engine::Transform& parent)
{
    std::vector<T*> found;
    for (const auto& child : parent.GetSceneObject().Children())
        if (T* component = child->GetComponent<T>()) found.push_back(component);
    return found;
}

// The same, of the children whose own active flag is set.
template <class T>
std::vector<T*> GetActiveChildren(const engine::Transform& parent)
{
    std::vector<T*> found;
    for (const auto& child : parent.GetSceneObject().Children())
        if (child->ActiveSelf())
            if (T* component = child->GetComponent<T>()) found.push_back(component);
    return found;
}

} // namespace Orvex::Core::Utils::TransformExtension
