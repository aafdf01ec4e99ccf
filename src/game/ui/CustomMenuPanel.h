#pragma once

#include "game/ui/ButtonWidget.h"
#include "game/ui/IGameEventClickListener.h"
#include "game/ui/MenuPanelData.h"

#include "framework/ui/UiPanelOf.h"

#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Button.h"

namespace Orvex::GameCore {
class GameCoreConfig;
class IStateComplete;
} // namespace Orvex::GameCore

namespace Orvex::Modules::Core {
class ModulesController;
}

namespace Game::UI {

class TransactPanel;

// The game's main menu: a start button and the side buttons (shop, fortune wheel, event).
// The first accepted press blocks every button, so a second tap starts nothing; the next show
// enables them again. Shown while the curtain still covers the screen, it brings up the coin
// counter only once the curtain has opened.
class CustomMenuPanel : public Orvex::Core::UI::UiPanelOf<MenuPanelData>, public Orvex::Modules::GameEvent::IGameEventClickListener {
public:
    static const engine::FieldTable<CustomMenuPanel>& Fields();

    void Inject(engine::Injector& injector) override;
    void ShowPanel(bool showInstance) override;
    void HidePanel(bool hideInstance) override;

    void OnGameEventClick() override;
    virtual void OnStartGame();
    void OnShopButtonClicked();
    void OnFortuneWheelButtonClicked();

    void DisableAllButtons();
    void EnableAllButtons();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTransactOpenAnimationFinished(TransactPanel& transactPanel);
    void UnsubscribeFromCurtain();
    void ShowCoinsPanel();
    void TryShowRateUs();

    engine::Ref<ButtonWidget> m_shopButtonWidget;
    engine::Ref<engine::Button> m_startButtonWidget;
    bool m_isShowRateUs = false;
    Orvex::GameCore::IStateComplete* m_stateComplete = nullptr;
    Orvex::Modules::Core::ModulesController* m_modulesController = nullptr;
    Orvex::GameCore::GameCoreConfig* m_gameCoreConfig = nullptr;
    engine::ListenerId m_shopClickListener = 0;
    engine::Ref<TransactPanel> m_waitedCurtain;
    std::uint64_t m_curtainHandler = 0;
};

} // namespace Game::UI
