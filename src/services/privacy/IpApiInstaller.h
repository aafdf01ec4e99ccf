#pragma once

#include "framework/installers/PrefabInstaller.h"

#include "engine/serialization/FieldTable.h"

#include <string>

namespace Orvex::Core::Privacy {

// Binds the geo lookup: its config (a built-in resource), the service and its start-up step.
class IpApiInstaller : public Installers::PrefabInstaller {
public:
    void InstallBindings() override;

    static const engine::FieldTable<IpApiInstaller>& Fields();

private:
    std::string m_ipApiConfig;
};

} // namespace Orvex::Core::Privacy
