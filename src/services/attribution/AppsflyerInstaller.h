#pragma once

#include "framework/installers/PrefabInstaller.h"

#include "engine/serialization/FieldTable.h"

#include <string>

namespace Orvex::Core::Attribution {

// Binds one instance of the attribution manager's template (a built-in resource), made when
// the container starts.
class AppsflyerInstaller : public Installers::PrefabInstaller {
public:
    void InstallBindings() override;

    static const engine::FieldTable<AppsflyerInstaller>& Fields();

private:
    std::string m_prefab;
};

} // namespace Orvex::Core::Attribution
