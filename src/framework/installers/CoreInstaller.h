#pragma once

#include "engine/di/Installer.h"

namespace Orvex::Core::Installers {

// The framework's own services: the signal bus, the command factories, record storage and the
// default ad and analytics services that the project's installers may replace.
class CoreInstaller : public engine::Installer {
public:
    void InstallBindings() override;
    // Developer builds only: starts the in-game debug console. Nothing calls it at start-up; the
    // console is also started by the first page added to it.
    void InitDebug();
};

} // namespace Orvex::Core::Installers
