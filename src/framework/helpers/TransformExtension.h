#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

#include <vector>

namespace Orvex::Core::Utils::TransformExtension {

// A new active copy of `t` under `parent`, with the template's local placement; its T component,
// or none without a template or when the copy has no T.
template <class T>
T* AddChild(engine::Transform& parent, const engine::Template* t)
{
    if (!t) return nullptr;
    engine::SceneObject* child = t->Instantiate(&parent);
    if (!child) return nullptr;
    child->SetActive(true);
    T* component = child->GetComponent<T>();
    if (!component) {
        engine::Log::Error("TransformExtension: AddChild(): '{}' has no {}", t->Name(), engine::FullTypeName(typeid(T)));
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
