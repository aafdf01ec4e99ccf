#pragma once

#include "engine/context/Context.h"
#include "engine/core/Behaviour.h"
#include "engine/di/DiContainer.h"

#include <memory>

namespace engine {

class Template;
class Transform;

// The container of one template instance, made when the instance is and disposed when it is
// destroyed. The MonoInstallers on the instance's root install into it.
class ObjectContext : public Behaviour, public Context {
public:
    ~ObjectContext() override;

    // Builds the template's tree, gives it a container under `parent`, runs the root's installers,
    // injects every behaviour of the tree and starts the container before anything wakes. A root
    // without an ObjectContext gets one. nullptr (after logging) when the tree cannot be built.
    static ObjectContext* Instantiate(const Template& prototype, DiContainer& parent, Transform* under = nullptr);

    DiContainer& Container() override { return *m_container; }
    std::vector<SceneObject*> RootObjects() const override;

protected:
    // Before the other behaviours of the tree are destroyed, so disposing sees them alive.
    void OnDestroy() override;

private:
    void Run(DiContainer& parent);

    std::unique_ptr<DiContainer> m_container;
};

} // namespace engine
