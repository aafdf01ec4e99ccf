#pragma once

#include "engine/context/Context.h"
#include "engine/di/DiContainer.h"

namespace engine {

class Scene;

// The container of one loaded scene, a child of the container the scene was loaded through.
class SceneContext : public Context {
public:
    SceneContext(Scene& scene, DiContainer& parent);

    DiContainer& Container() override { return m_container; }
    Scene& GetScene() const { return *m_scene; }
    std::vector<SceneObject*> RootObjects() const override;

private:
    Scene* m_scene;
    DiContainer m_container;
};

} // namespace engine
