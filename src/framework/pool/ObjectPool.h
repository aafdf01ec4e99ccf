#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Orvex::Core::Utils {

// Inactive scene objects kept per key for reuse, newest first, and made from each key's
// template when none is kept. The pool does not own the templates: keep their loads while it is used.
template <class TKey>
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // A kept object of the default key, else a new one from the template registered first; none
    // while no template is registered.
    engine::SceneObject* Pop();
    engine::SceneObject* Pop(const engine::Template* defaultPrefab) { return Pop(m_defaultKey, defaultPrefab); }
    // `defaultPrefab` becomes the key's template when it has none yet; later ones are ignored.
    engine::SceneObject* Pop(const TKey& key, const engine::Template* defaultPrefab);

    void Push(engine::SceneObject* go) { Push(m_defaultKey, go); }
    // Deactivates and keeps the object; none or a destroyed one is ignored.
    void Push(const TKey& key, engine::SceneObject* go);
    // Pushes after `delay` seconds of scaled time, from a routine on the object's first behaviour:
    // an object without behaviours is left alone, and one deactivated or destroyed before then is
    // not returned.
    void Push(engine::SceneObject* go, float delay);

private:
    using Stack = std::vector<engine::Ref<engine::SceneObject>>;

    static engine::Routine PushAfter(std::weak_ptr<ObjectPool*> pool, engine::Ref<engine::SceneObject> go, float delay);
    // Drops destroyed objects from the top: they are gone, and would hide the kept ones beneath.
    static engine::SceneObject* TakeLive(Stack& stack);
    static engine::SceneObject* Activated(engine::SceneObject* object);
    const engine::Template* PrefabOf(const TKey& key) const;

    std::vector<std::pair<TKey, const engine::Template*>> m_prefabs; // in registration order
    std::map<TKey, Stack> m_gameObjects;
    const TKey m_defaultKey{};
    // Delayed pushes check it, so a pool gone first is left alone.
    std::shared_ptr<ObjectPool*> m_self = std::make_shared<ObjectPool*>(this);
};

template <class TKey>
engine::SceneObject* ObjectPool<TKey>::Pop()
{
    const auto kept = m_gameObjects.find(m_defaultKey);
    engine::SceneObject* object = kept == m_gameObjects.end() ? nullptr : TakeLive(kept->second);
    if (!object && !m_prefabs.empty()) object = m_prefabs.front().second->Instantiate();
    return Activated(object);
}

template <class TKey>
engine::SceneObject* ObjectPool<TKey>::Pop(const TKey& key, const engine::Template* defaultPrefab)
{
    const auto kept = m_gameObjects.find(key);
    engine::SceneObject* object = kept == m_gameObjects.end() ? nullptr : TakeLive(kept->second);
    if (!object) {
        const engine::Template* prefab = PrefabOf(key);
        if (!prefab && defaultPrefab) {
            m_prefabs.emplace_back(key, defaultPrefab);
            prefab = defaultPrefab;
        }
        if (!prefab) {
            engine::Log::Error("ObjectPool: Pop(): no template to make an object from");
            return nullptr;
        }
        object = prefab->Instantiate();
    }
    return Activated(object);
}

template <class TKey>
void ObjectPool<TKey>::Push(const TKey& key, engine::SceneObject* go)
{
    if (!go) return;
    go->SetActive(false);
    m_gameObjects[key].emplace_back(go);
}

template <class TKey>
void ObjectPool<TKey>::Push(engine::SceneObject* go, float delay)
{
    if (!go) return;
    if (auto* behaviour = go->GetComponent<engine::Behaviour>())
        behaviour->StartRoutine(PushAfter(m_self, engine::Ref<engine::SceneObject>(go), delay));
}

template <class TKey>
engine::Routine ObjectPool<TKey>::PushAfter(std::weak_ptr<ObjectPool*> pool, engine::Ref<engine::SceneObject> go, float delay)
{
    co_await engine::Seconds{delay};
    if (const auto owner = pool.lock()) (*owner)->Push(go.Get());
}

template <class TKey>
engine::SceneObject* ObjectPool<TKey>::TakeLive(Stack& stack)
{
    while (!stack.empty() && !stack.back()) stack.pop_back();
    if (stack.empty()) return nullptr;
    engine::SceneObject* object = stack.back().Get();
    stack.pop_back();
    return object;
}

template <class TKey>
engine::SceneObject* ObjectPool<TKey>::Activated(engine::SceneObject* object)
{
    if (object) object->SetActive(true);
    return object;
}

template <class TKey>
const engine::Template* ObjectPool<TKey>::PrefabOf(const TKey& key) const
{
    for (const auto& [registered, prefab] : m_prefabs)
        if (registered == key) return prefab;
    return nullptr;
}

} // namespace Orvex::Core::Utils
