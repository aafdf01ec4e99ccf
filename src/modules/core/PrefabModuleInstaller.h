#pragma once

#include "engine/context/MonoInstaller.h"

namespace Orvex::Modules::Core {

// On the root of a module template: installs the module's parts into the template instance's
// container. On the root of a module scene it leaves them to the scene's load command.
class PrefabModuleInstaller : public engine::MonoInstaller {
public:
    void InstallBindings() override;
};

} // namespace Orvex::Modules::Core
