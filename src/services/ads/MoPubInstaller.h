#pragma once

#include "framework/installers/PrefabInstaller.h"

#include "engine/serialization/FieldTable.h"

#include <string>

namespace Orvex::Core::Ads {

// Binds the ad config (a built-in resource) and, outside the editor, the mediated ad manager in
// place of the simulator, with the ad SDK's start-up step.
class MoPubInstaller : public Installers::PrefabInstaller {
public:
    void InstallBindings() override;

    static const engine::FieldTable<MoPubInstaller>& Fields();

private:
    std::string m_adConfig;
};

} // namespace Orvex::Core::Ads
