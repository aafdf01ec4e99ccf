#pragma once

#include "modules/core/loading/ScriptableModuleInstaller.h"

namespace Orvex::GameCore {

// The game-core module's installer, run on the application-wide container at start-up: the
// loop's hub, the session data model and the level resource loaders outlive the module.
class Installer : public Modules::Core::Loading::ScriptableModuleInstaller {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace Orvex::GameCore
