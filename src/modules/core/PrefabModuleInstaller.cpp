#include "modules/core/PrefabModuleInstaller.h"

#include "modules/core/loading/LoadModuleSceneCommand.h"

#include "engine/di/DiContainer.h"
#include "engine/context/SceneContext.h"

namespace Orvex::Modules::Core {

void PrefabModuleInstaller::InstallBindings()
{
    // A module scene's parts are bound by the command that loads the scene.
    if (dynamic_cast<engine::SceneContext*>(Container().TryResolve<engine::Context>())) return;
    Loading::LoadModuleSceneCommand::ExtraBindingsFromSceneObjects(Container(), {&GetSceneObject()});
}

} // namespace Orvex::Modules::Core
