#pragma once

#include "modules/core/loading/LoadSceneCommand.h"

#include <vector>

namespace engine {
class DiContainer;
class SceneObject;
} // namespace engine

namespace Orvex::Modules::Core::Loading {

// Loads one scene of a module and installs the module's parts in the scene's container.
class LoadModuleSceneCommand : public LoadSceneCommand {
public:
    class Factory : public engine::Factory<LoadModuleSceneCommand, SceneLoadingSettings> {};

    using LoadSceneCommand::LoadSceneCommand;

    // Binds the state behaviours of every animator under the roots, then every module part
    // under them in part-kind order (logic, view, UI), then the registration object.
    static void ExtraBindingsFromSceneObjects(engine::DiContainer& container, const std::vector<engine::SceneObject*>& roots);

protected:
    engine::SceneContexts::ExtraBindings ExtraBindingsFunc() override;
};

} // namespace Orvex::Modules::Core::Loading
