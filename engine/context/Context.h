#pragma once

#include <vector>

namespace engine {

class DiContainer;
class SceneObject;

// What built the container of a group of scene objects: one template instance (ObjectContext)
// or one loaded scene (SceneContext). The container is a child of the application-wide one.
class Context {
public:
    virtual ~Context() = default;
    virtual DiContainer& Container() = 0;
    virtual std::vector<SceneObject*> RootObjects() const = 0;
};

} // namespace engine
