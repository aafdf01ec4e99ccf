#pragma once

#include "engine/di/Installer.h"

namespace Orvex::Core::Installers {

// The framework's own services: the signal bus, the command factories, record storage and the
// default ad and analytics services that the project's installers may replace.
class CoreInstaller : public engine::Installer {
public:
    void InstallBindings() override;
};

} // namespace Orvex::Core::Installers
