#pragma once

#include "game/ui/MenuPanelData.h"

#include "framework/ui/UiPanelOf.h"

namespace Orvex::GameCore {
class GameCoreConfig;
class IStateComplete;
} // namespace Orvex::GameCore

namespace Orvex::Modules::Core {
class ModulesController;
}

namespace Game::UI {

// The framework's plain main menu: its start button completes the menu state, and after a won
// level it opens the review prompt when the config allows it.
class MenuPanel : public Orvex::Core::UI::UiPanelOf<MenuPanelData> {
public:
    static constexpr const char* RateUsModule = "RateUsModule";

    void Inject(engine::Injector& injector) override;
    void ShowPanel(bool showInstance) override;
    virtual void OnStartGame();

private:
    Orvex::GameCore::IStateComplete* m_stateComplete = nullptr;
    Orvex::Modules::Core::ModulesController* m_modulesController = nullptr;
    Orvex::GameCore::GameCoreConfig* m_gameCoreConfig = nullptr;
};

} // namespace Game::UI
