#pragma once

#include "engine/di/Installer.h"

namespace engine {
class ProjectContext;
}

namespace Orvex::Core::Loading::Installers {

// Binds the start-up controllers, and puts the framework's installers and the boot
// configuration in front of the project's when the application-wide container is made.
class CoreLoadingInstaller : public engine::Installer {
public:
    // Once, when the application starts, before the first scene loads.
    static void ProjectContextRegistration();
    static void OnPreInstallProjectContext(engine::ProjectContext& context);

    void InstallBindings() override;
};

} // namespace Orvex::Core::Loading::Installers
