/*
 * Ties a component to the scene object that owns it, and gives it lookups of sibling, child and
 * parent components by type. Both private fields start empty, and the befriended classes have
 * access to them.
 */
#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace engine {

class SceneObject;
namespace detail {
template <class T>
class ComponentCastTable;
}
class Transform;

// Something attached to a scene object; the object owns it.
class Component : public Object {
public:
    // Dereferences without a check, so it must not be called while m_sceneObject is still null, as
    // it is during construction.
    SceneObject& GetSceneObject() const { return *m_sceneObject; }
    Transform& GetTransform() const;
    bool IsBeingDestroyed() const override;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class SceneObject;
    template <class T>
    friend class detail::ComponentCastTable;

    SceneObject* m_sceneObject = nullptr;
    std::uint32_t m_classNumber = 0; // see ComponentCast; 0 until attached
};

} // namespace engine
