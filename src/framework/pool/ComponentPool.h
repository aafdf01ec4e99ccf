#pragma once

#include "engine/assets/Instantiate.h"
#include "engine/assets/RefCodec.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/serialization/FieldTable.h"

#include <type_traits>
#include <vector>

namespace Orvex::Core::Utils {

// Copies of one prototype component's object, made under the prototype's parent, rented active
// and returned inactive to be rented again. The prototype is a live component (usually kept
// inactive next to its copies); a template sets it as {"m_proto": <reference to it>}.
template <class T>
class ComponentPool {
    static_assert(std::is_base_of_v<engine::Component, T>, "a component pool holds components");

public:
    static const engine::FieldTable<ComponentPool>& Fields()
    {
        static const auto table = engine::FieldTable<ComponentPool>{}.Add("m_proto", &ComponentPool::m_proto);
        return table;
    }

    ComponentPool() = default;
    explicit ComponentPool(T* proto)
        : m_proto(proto)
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
    // A new copy of the prototype's object under the prototype's parent, as its T.
    virtual T* CreateInstance();

private:
    engine::Ref<T> m_proto;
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
    T* proto = m_proto.Get();
    if (!proto) {
        engine::Log::Error("ComponentPool<{}>: CreateInstance(): no prototype", engine::FullTypeName(typeid(T)));
        return nullptr;
    }
    engine::SceneObject* object = engine::Instantiate(proto->GetSceneObject(), proto->GetTransform().Parent());
    if (!object) return nullptr;
    T* instance = object->GetComponent<T>();
    if (!instance) {
        engine::Log::Error("ComponentPool<{}>: CreateInstance(): the copy of '{}' has no such component", engine::FullTypeName(typeid(T)),
            proto->GetSceneObject().Name());
        engine::Engine::Current().DestroyImmediate(*object);
    }
    return instance;
}

} // namespace Orvex::Core::Utils
