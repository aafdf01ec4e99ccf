#pragma once

#include "game/flow/BaseGameState.h"

namespace Orvex::Core::UI {
class UIManager;
}

namespace Orvex::GameCore {

// Shows the main menu between levels, with the target sub-level behind it when asked; the
// menu's start moves on. With the menu switched off it passes straight on.
class MenuState : public BaseGameState {
public:
    void Inject(engine::Injector& injector) override;
    void BindInstance(engine::DiContainer& container) override { BindSelf<MenuState>(container); }

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnStateComplete() override;
    // The menu panel, and the target sub-level behind it when the config asks for it.
    void ShowMenu(bool levelCompleted);

    Core::UI::UIManager* UiManager = nullptr;
};

} // namespace Orvex::GameCore
