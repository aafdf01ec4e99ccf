/*
 * Builds, moves and switches the nodes of the scene tree. One vector owns each placed object,
 * either its parent's children or its scene's roots, and moving takes it out of one and puts it
 * into another. Changes of effective activity run down the tree to the behaviour scheduler.
 * Teardown has separate passes over a subtree: one marks the objects, another has the scheduler
 * destroy their behaviours.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

SceneObject::SceneObject(std::string name)
    : m_name(std::move(name))
{
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, Transform* parent)
{
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<SceneObject> created(new SceneObject(std::move(name)));
    SceneObject* object = created.get();
    auto transform = std::make_unique<Transform>();
    object->m_transform = transform.get();
    // Attached before anything else can be added, which keeps the Transform first in the component
    // list.
    object->Attach(std::move(transform));

    if (parent) {
        SceneObject& parentObject = parent->GetSceneObject();
        // m_scene stays null on a child; GetScene finds the scene by walking up to the root.
        object->m_parent = &parentObject;
        parentObject.m_children.push_back(std::move(created));
    } else {
        Scene& scene = Engine::Current().Scenes().SceneForNewObjects();
        object->m_scene = &scene;
        scene.m_roots.push_back(std::move(created));
    }
    return object;
}

bool SceneObject::ActiveInHierarchy() const
{
    for (const SceneObject* object = this; object; object = object->m_parent)
        if (!object->m_activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool active)
{
    // An object being destroyed can still be switched off, but not on again.
    if (m_activeSelf == active || (active && m_destroying)) return;
    // Comparing the effective state before and after avoids needless callbacks: under an inactive
    // parent, switching this object on changes only its own flag.
    const bool wasActive = ActiveInHierarchy();
    m_activeSelf = active;
    if (ActiveInHierarchy() != wasActive) PropagateActivation(!wasActive);
}

Scene* SceneObject::GetScene() const
{
    const SceneObject* root = this;
    while (root->m_parent) root = root->m_parent;
    return root->m_scene;
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    component->m_sceneObject = this;
    // The class number comes from the dynamic type, so a derived component gets its own class's
    // number.
    component->m_classNumber = detail::ComponentClassNumber(typeid(*component));
    Component& attached = *component;
    m_components.push_back(std::move(component));
    // On an inactive object the behaviour is only stored; PropagateActivation activates it when
    // the object becomes active.
    if (auto* behaviour = ComponentCast<Behaviour>(&attached); behaviour && !m_destroying && ActiveInHierarchy())
        Engine::Current().Behaviours().Activate(*behaviour);
}

void SceneObject::PropagateActivation(bool active)
{
    BehaviourScheduler& behaviours = Engine::Current().Behaviours();
    // Callbacks may add components or children, or destroy this object at once; walk by index,
    // re-read the sizes and stop when the object is gone.
    const Ref<SceneObject> self(this);
    for (std::size_t i = 0; self && i < m_components.size(); ++i) {
        auto* behaviour = ComponentCast<Behaviour>(m_components[i].get());
        if (!behaviour) continue;
        if (active) behaviours.Activate(*behaviour);
        else behaviours.Deactivate(*behaviour, true);
    }
    // A child switched off by its own flag is skipped with its whole subtree, because its
    // effective state does not change.
    for (std::size_t i = 0; self && i < m_children.size(); ++i)
        if (m_children[i]->m_activeSelf) m_children[i]->PropagateActivation(active);
}

void SceneObject::MarkDestroying()
{
    m_destroying = true;
    for (const auto& child : m_children) child->MarkDestroying();
}

void SceneObject::CallOnDestroy()
{
    BehaviourScheduler& behaviours = Engine::Current().Behaviours();
    // This object's behaviours go before those of its children. The size is read again on each
    // pass, so components added by a callback are reached too.
    for (std::size_t i = 0; i < m_components.size(); ++i)
        if (auto* behaviour = ComponentCast<Behaviour>(m_components[i].get())) behaviours.Destroy(*behaviour);
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->CallOnDestroy();
}

void SceneObject::RemoveComponent(Component& component)
{
    std::erase_if(m_components, [&](const std::unique_ptr<Component>& owned) { return owned.get() == &component; });
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings()
{
    // Needs a parent or a scene, so it must not be called on a detached object.
    return m_parent ? m_parent->m_children : m_scene->m_roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    auto& siblings = Siblings();
    const auto found = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    // Ownership leaves the slot before the erase, which would otherwise destroy this object. The
    // caller must keep the result for the object to live.
    std::unique_ptr<SceneObject> detached = std::move(*found);
    siblings.erase(found);
    m_parent = nullptr;
    m_scene = nullptr;
    return detached;
}

void SceneObject::MoveTo(SceneObject* parent, Scene* scene, int index)
{
    std::unique_ptr<SceneObject> moved = Detach();
    m_parent = parent;
    // Only roots hold a scene pointer. Both fields must be set before Siblings is called, as it
    // now has to name the destination list.
    m_scene = parent ? nullptr : scene;
    auto& siblings = Siblings();
    // The index counts positions after this object was taken out: moving A to 2 in A, B, C gives
    // B, C, A, and an index of 9 is clamped to the same place.
    const auto at = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
    siblings.insert(siblings.begin() + at, std::move(moved));
}

bool SceneObject::IsBeingDestroyed() const
{
    // A destroy pending on an ancestor counts too, since this object will go with it.
    for (const SceneObject* object = this; object; object = object->m_parent)
        if (object->m_destroying || object->DestroyQueued()) return true;
    return false;
}

// Out of line, so a source that knows components without scene objects still links.
Transform& Component::GetTransform() const
{
    return m_sceneObject->GetTransform();
}

bool Component::IsBeingDestroyed() const
{
    return DestroyQueued() || m_sceneObject->IsBeingDestroyed();
}

} // namespace engine
