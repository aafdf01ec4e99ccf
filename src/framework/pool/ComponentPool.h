#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

#include <type_traits>
#include <vector>

namespace Orvex::Core::Utils {

// Components made from one prototype template under one parent, rented active and returned
// inactive to be rented again. The pool does not own the template: keep its load while it is used.
template <class T>
class ComponentPool {
    static_assert(std::is_base_of_v<engine::Component, T>, "a component pool holds components");

public:
    ComponentPool(const engine::Template* proto, engine::Transform* parent)
        : m_proto(proto)
        , m_parent(parent)
    {
    }
    virtual ~ComponentPool() = default;
    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

    // A returned instance, else a new one; none when no instance can be made.
    T* Rent();
    // None is ignored.
    void Return(T* instance);
    // Returned instances still alive.
    int Count() const;
    // Destroys the returned instances.
    void Clear();

protected:
    // A new instance of the prototype under the parent (at the scene root once the parent is gone).
    virtual T* CreateInstance();

private:
    const engine::Template* m_proto;
    engine::Ref<engine::Transform> m_parent;
    std::vector<engine::Ref<T>> m_returned;
};

template <class T>
T* ComponentPool<T>::Rent()
{
    T* instance = nullptr;
    while (!instance && !m_returned.empty()) {
        instance = m_returned.back().Get();
        m_returned.pop_back();
    }
    if (!instance) instance = CreateInstance();
    if (instance) instance->GetSceneObject().SetActive(true);
    return instance;
}

template <class T>
void ComponentPool<T>::Return(T* instance)
{
    if (!instance) return;
    instance->GetSceneObject().SetActive(false);
    m_returned.emplace_back(instance);
}

template <class T>
int ComponentPool<T>::Count() const
{
    int alive = 0;
    for (const auto& instance : m_returned)
        if (instance) ++alive;
    return alive;
}

template <class T>
void ComponentPool<T>::Clear()
{
    for (const auto& instance : m_returned)
        if (instance) engine::Engine::Current().Destroy(instance->GetSceneObject());
    m_returned.clear();
}

template <class T>
T* ComponentPool<T>::CreateInstance()
{
    if (!m_proto) {
        engine::Log::Error("ComponentPool<{}>: CreateInstance(): no prototype", engine::FullTypeName(typeid(T)));
        return nullptr;
    }
    engine::SceneObject* object = m_proto->Instantiate(m_parent.Get());
    if (!object) return nullptr;
    T* instance = object->GetComponent<T>();
    if (!instance) {
        engine::Log::Error("ComponentPool<{}>: CreateInstance(): prototype '{}' has no such component", engine::FullTypeName(typeid(T)),
            m_proto->Name());
        engine::Engine::Current().DestroyImmediate(*object);
    }
    return instance;
}

} // namespace Orvex::Core::Utils
