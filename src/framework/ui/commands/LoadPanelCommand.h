#pragma once

#include "framework/ui/commands/PanelCommand.h"

#include "engine/di/Factory.h"

#include <string>

namespace engine {
class Injector;
}

namespace Orvex::Core::Assets {
class AssetsProvider;
}

namespace Orvex::Core::UI {

// Brings a panel's template into memory ahead of its show; the template stays loaded.
class LoadPanelCommand : public PanelCommand {
public:
    class Factory : public engine::Factory<LoadPanelCommand, std::string> {};

    explicit LoadPanelCommand(std::string panelId);

    void Inject(engine::Injector& injector);

protected:
    void Start() override;

private:
    Assets::AssetsProvider* m_assetsProvider = nullptr;
};

} // namespace Orvex::Core::UI
