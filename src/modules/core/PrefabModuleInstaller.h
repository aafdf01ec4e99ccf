#pragma once

#include "engine/context/MonoInstaller.h"

namespace Orvex::Modules::Core {

// On the root of a module template: installs the module's parts into the template instance's
// container.
class PrefabModuleInstaller : public engine::MonoInstaller {
public:
    void InstallBindings() override;
};

} // namespace Orvex::Modules::Core
