#include "modules/core/PrefabModuleInstaller.h"

#include "modules/core/loading/LoadModuleSceneCommand.h"

namespace Orvex::Modules::Core {

void PrefabModuleInstaller::InstallBindings()
{
    Loading::LoadModuleSceneCommand::ExtraBindingsFromSceneObjects(Container(), {&GetSceneObject()});
}

} // namespace Orvex::Modules::Core
