#pragma once

#include "framework/installers/PrefabInstaller.h"

namespace Orvex::Core::Consent {

// On iPhone only: the tracking-consent controller and its start-up step. Android gets no step.
class IdfaInstaller : public Installers::PrefabInstaller {
public:
    void InstallBindings() override;
};

} // namespace Orvex::Core::Consent
