/*
 * Gives a template instance its own child container while the tree is being built. The callback in
 * Instantiate finds or adds the context on the root, and Run then fills and starts the container.
 */
#include "engine/context/ObjectContext.h"

#include "engine/assets/Template.h"
#include "engine/context/MonoInstaller.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"

namespace engine {

ObjectContext::~ObjectContext()
{
    // Covers an instance whose OnDestroy never ran, since the scheduler calls that only for
    // behaviours that were awake.
    if (m_container) m_container->Dispose();
}

ObjectContext* ObjectContext::Instantiate(const Template& prototype, DiContainer& parent, Transform* under)
{
    // Stays nullptr if the callback is never reached, and that is what the caller then receives.
    ObjectContext* context = nullptr;
    prototype.Instantiate(
        [&](SceneObject& root) {
            context = root.GetComponent<ObjectContext>();
            if (!context) context = root.AddComponent<ObjectContext>();
            context->Run(parent);
        },
        under);
    return context;
}

std::vector<SceneObject*> ObjectContext::RootObjects() const
{
    return {&const_cast<ObjectContext*>(this)->GetSceneObject()};
}

void ObjectContext::OnDestroy()
{
    if (m_container) m_container->Dispose();
}

void ObjectContext::Run(DiContainer& parent)
{
    m_container = std::make_unique<DiContainer>(parent);
    // Bound before the installers run, so the context is already registered when they add their
    // own bindings.
    m_container->Bind<Context, ObjectContext>().FromInstance(this);
    SceneObject& root = GetSceneObject();
    for (MonoInstaller* installer : root.GetComponents<MonoInstaller>()) m_container->Install(*installer);
    for (Behaviour* behaviour : root.GetComponentsInChildren<Behaviour>(true)) m_container->QueueForInject(*behaviour);
    m_container->Start();
}

} // namespace engine
