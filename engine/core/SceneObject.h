/*
 * Defines the node type of the scene tree and the typed component lookups on it. AddComponent
 * builds a component and passes it to Attach, which takes ownership and may activate it; the
 * lookups test components with ComponentCast and return pointers that own nothing. Searches
 * downwards share CollectInChildren, while the upward search follows the parent pointers. The
 * Component versions at the end forward to the component's object and stand here because they need
 * the complete SceneObject type.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Behaviour;
class Scene;

// A node of a scene: owns its components (the first is always its Transform) and its children.
class SceneObject final : public Object {
public:
    // A new active object at the root of the active scene, or under `parent`.
    static SceneObject* Create(std::string name = "New Object", Transform* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    // Takes a view, so comparing with a literal builds no string.
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    // The object's own switch, which can be true while an inactive parent keeps the object
    // inactive.
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const;
    // Activation wakes and enables the behaviours below; deactivation disables them and stops their routines.
    void SetActive(bool active);

    // Relies on Create, which attaches the Transform before it hands out the object.
    Transform& GetTransform() const { return *m_transform; }
    // The scene of this object's root; nullptr while it is being destroyed.
    Scene* GetScene() const;
    // Null for a root, and for an object that has been detached.
    SceneObject* Parent() const { return m_parent; }
    // Adding, moving or removing a child changes this vector, so do not hold iterators across such
    // calls.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_children; }
    // True while the object is being destroyed at once; see IsBeingDestroyed for queued ones too.
    bool IsDestroying() const { return m_destroying; }
    // Also true when this object or an ancestor is only queued for destruction.
    bool IsBeingDestroyed() const override;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // With several matches, the one attached first is returned.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Self first, then the children depth first in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;

    // Private, so that outside code goes through Create, which supplies the Transform and places
    // the object in an owning list.
    explicit SceneObject(std::string name);
    // May run behaviour callbacks before it returns, so the component can already be gone by then.
    void Attach(std::unique_ptr<Component> component);
    // scene is ignored when parent is given; without a parent it must not be null.
    void MoveTo(SceneObject* parent, Scene* scene, int index);
    std::unique_ptr<SceneObject> Detach();
    std::vector<std::unique_ptr<SceneObject>>& Siblings();
    void PropagateActivation(bool active);
    void MarkDestroying();
    void CallOnDestroy();
    void RemoveComponent(Component& component);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    // Once set, SetActive no longer switches the object on and Attach no longer activates
    // behaviours.
    bool m_destroying = false;
    // Points into m_components, which owns the Transform.
    Transform* m_transform = nullptr;
    // A plain back pointer: ownership runs only from parent to child.
    SceneObject* m_parent = nullptr;
    Scene* m_scene = nullptr; // set on roots only
    std::vector<std::unique_ptr<Component>> m_components;
    // Declared after m_components, so the default destructor destroys the children before this
    // object's components.
    std::vector<std::unique_ptr<SceneObject>> m_children;
};

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes component types");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before Attach, because the pointer moves away there and activation may destroy the
    // component. The reference then reads as empty instead of dangling.
    const Ref<T> added(component.get());
    Attach(std::move(component));
    return added.Get(); // none when its Awake destroyed it
}

template <class T>
T* SceneObject::GetComponent() const
{
    for (const auto& component : m_components)
        if (auto* found = ComponentCast<T>(component.get())) return found;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& component : m_components)
        if (auto* match = ComponentCast<T>(component.get())) found.push_back(match);
    return found;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const
{
    // Returning here skips the whole subtree, since nothing below an inactive object can be
    // active.
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& component : m_components) {
        if (auto* match = ComponentCast<T>(component.get())) {
            found.push_back(match);
            if (firstOnly) return;
        }
    }
    for (const auto& child : m_children) {
        child->CollectInChildren(found, includeInactive, firstOnly);
        // The recursive call has no return value, so a filled vector is the sign that the search
        // is over and the remaining siblings can be skipped.
        if (firstOnly && !found.empty()) return;
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    // With firstOnly set, the vector ends up with at most one entry.
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const
{
    for (const SceneObject* object = this; object; object = object->m_parent) {
        // Goes on to the parent instead of stopping, because an object that is switched off can
        // have an active parent: with this object off and its parent on, the search starts at the
        // parent.
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const
{
    // Attach sets m_sceneObject after construction, so a component's constructor must not use this
    // or the lookups below.
    return m_sceneObject->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    // The search begins with the component's own object, so it can return this very component when
    // T matches.
    return m_sceneObject->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    // The result is a snapshot: components added later are not in it, and its pointers do not keep
    // anything alive.
    return m_sceneObject->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const
{
    return m_sceneObject->GetComponentInParent<T>(includeInactive);
}

} // namespace engine
