#pragma once

#include "engine/di/Installer.h"

namespace Orvex::Modules::Core::Loading {

// What the module system and the player's data bind into the application-wide container: the
// data models, the start-up sub-loader, the load commands and operations, the module signals,
// the asset provider, and the ad and analytics decorators every consumer receives.
class MetaCoreInstaller : public engine::Installer {
public:
    void InstallBindings() override;
};

} // namespace Orvex::Modules::Core::Loading
