#pragma once

#include "framework/ui/CoreUIConfig.h"

#include "engine/assets/Template.h"
#include "engine/context/MonoInstaller.h"
#include "engine/serialization/FieldTable.h"

#include <memory>
#include <string>

namespace engine {
class DiContainer;
}

namespace Orvex::Core::UI {

// Wires the panel framework into the application-wide container: the UI settings, the panel
// manager (made from its template on first use), the loading awaiter, the six panel command
// factories and the four panel signals. Its two assets are built-in resources, read when it installs.
class Installer : public engine::MonoInstaller {
public:
    static const engine::FieldTable<Installer>& Fields();

    void InstallBindings() override;

    // The same bindings for a container filled by hand. A missing config falls back to the defaults.
    static void Install(engine::DiContainer& container, std::shared_ptr<engine::Template> uiManagerPrefab,
        std::shared_ptr<CoreUIConfig> coreUIConfig);

private:
    std::string m_uiManagerPrefab;
    std::string m_coreUIConfig;
};

} // namespace Orvex::Core::UI
