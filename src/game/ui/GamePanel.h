#pragma once

#include "game/final/FinalTargetsConfig.h"

#include "framework/ui/UIPanel.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/SignalBus.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/UiEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}

namespace Game {
class AbstractCustomLevelInfo;
class CamerasManager;
class DummyView;
class SilhouetteWidget;
class WeaponSetShopItemConfig;
}

namespace Game::UI {

class ButtonWidget;
class CatapultPowerBar;
class CustomAnnouncerWidget;
class WeaponsWidget;

// The HUD over every sub-level being played: the weapon-set row and the enemy previews, the
// pose-handle markers, the start button that begins the fight and the continue button after a
// won sub-level. The level controllers drive it; it answers through its two events and "OnPush".
class GamePanel : public Orvex::Core::UI::UIPanel {
public:
    using GameDataModel = ::Modules::Core::Modules::Scripts::Model::GameData::GameDataModel;

    // The player picked a weapon set in the row.
    engine::Event<const Game::WeaponSetShopItemConfig&> EventWeaponSetSelected;
    engine::Event<> EventContinueBtnClicked;

    static const engine::FieldTable<GamePanel>& Fields();

    void Inject(engine::Injector& injector) override;

    void Initialize(std::shared_ptr<Orvex::Core::UI::UIPanelData> data) override;
    void DeInitialize() override;
    void Tick() override;
    void ShowPanel(bool showInstance) override;
    void HidePanel(bool hideInstance) override;

    // Opens the weapon-set row and the previews of the enemies the level set up.
    void ShowWeaponsWidget();
    // Kept for the enemy-pose phase; nothing feeds the HUD's stats overlay yet.
    void SetupStats() {}
    void ShowContinueButton();
    void HideContinueButton();
    // The final stage's power bar and announcer; a template without them ignores these.
    void ShowCatapultBar();
    void HideCatapultBar();
    void ShowAnnouncerWidget();
    void HideAnnouncerWidget();
    void ShowAnnouncerText(Game::FinalTargetsConfig::AnnouncerName announcerName);

private:
    // A bonus level starts without the start button; a fight waits for it. Decided for each
    // controller as it becomes the current one, since one HUD stays open across sub-levels.
    void DecideLevelKind();
    void BindStartButton();
    void UnbindStartButton();
    void OnStartButtonClick();
    void OnWeaponSelected(const Game::WeaponSetShopItemConfig& config);
    void OnContinueBtnClicked() { EventContinueBtnClicked.Raise(); }
    void OnNearWall(bool isNear);
    void StopListeningToWeapons();
    void HideMarkers();
    void HidePreviews(bool immediate);

    engine::Ref<DummyView> m_dummyView;
    engine::Ref<ButtonWidget> m_startButton;
    engine::Ref<WeaponsWidget> m_weaponsWidget;
    engine::Ref<ButtonWidget> m_continueButtonWidget;
    engine::Ref<CatapultPowerBar> m_catapultPowerBar;
    engine::Ref<CustomAnnouncerWidget> m_customAnnouncerWidget;
    engine::Ref<SilhouetteWidget> m_damagingObjectsSilhouetteWidget;
    std::vector<engine::Ref<SilhouetteWidget>> m_enemySilhouetteWidgets;

    GameDataModel* m_gameDataModel = nullptr;
    Game::CamerasManager* m_camerasManager = nullptr;

    bool m_isInitialized = false;
    // The controller the start button was last decided for.
    engine::Ref<Game::AbstractCustomLevelInfo> m_decidedLevel;
    engine::ListenerId m_startClick = 0;
    engine::ListenerId m_continueClick = 0;
    engine::Event<const Game::WeaponSetShopItemConfig&>::Id m_weaponSelected = 0;
    engine::SignalBus::Subscription m_nearWall;
};

} // namespace Game::UI
