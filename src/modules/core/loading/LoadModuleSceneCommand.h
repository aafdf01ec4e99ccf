#pragma once

#include <vector>

namespace engine {
class DiContainer;
class SceneObject;
} // namespace engine

namespace Orvex::Modules::Core::Loading {

// Loads one scene of a module and installs the module's parts in the scene's container.
class LoadModuleSceneCommand {
public:
    // Binds the state behaviours of every animator under the roots, then every module part
    // under them in part-kind order (logic, view, UI), then the registration object.
    static void ExtraBindingsFromSceneObjects(engine::DiContainer& container, const std::vector<engine::SceneObject*>& roots);
};

} // namespace Orvex::Modules::Core::Loading
