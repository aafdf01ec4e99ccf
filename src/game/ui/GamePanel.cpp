/*
 * Moves the HUD through a sub-level: weapon choice, start, fight and continue. ShowWeaponsWidget
 * opens the row and the previews; a pick swaps the row for the pose markers and the start button;
 * the start click clears these and fires OnPush. Initialize and Tick both run DecideLevelKind,
 * which binds that click for a fight or performs it at once for a bonus level. The stored listener
 * ids double as flags, 0 meaning not subscribed, so repeated calls leave one subscription.
 */
#include "game/ui/GamePanel.h"

#include "game/cameras/CamerasManager.h"
#include "game/cameras/silhouettes/SilhouetteCamerasManager.h"
#include "game/cameras/silhouettes/SilhouetteWidget.h"
#include "game/flow/controllers/BonusLevelInfo.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/installers/FightSignals.h"
#include "game/ui/ButtonWidget.h"
#include "game/ui/final/CatapultPowerBar.h"
#include "game/ui/final/CustomAnnouncerWidget.h"
#include "game/ui/posing/DummyView.h"
#include "game/ui/weapons/WeaponsWidget.h"

#include "framework/ui/GameUIPanels.h"
#include "framework/ui/UIManager.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"

#include <algorithm>

namespace Game::UI {
namespace {

// Shows the picture of a preview camera the level set up; the others stay off.
void ShowPreview(SilhouetteWidget* picture, engine::Camera* camera)
{
    // Leaves the picture off when it or the camera is missing, or when the camera's object is
    // inactive in the hierarchy, which is how an unused camera is skipped.
    if (!picture || !camera || !camera->GetSceneObject().ActiveInHierarchy()) return;
    picture->GetSceneObject().SetActive(true);
    auto data = std::make_shared<SilhouetteWidgetData>();
    data->Camera = camera;
    picture->ShowWidget(std::move(data), false);
}

void ShowButton(ButtonWidget& button)
{
    button.SetActive(true);
    button.ShowWidget({}, false);
}

void HideButton(ButtonWidget* button)
{
    if (!button) return;
    button->HideWidget(true);
    button->SetActive(false);
}

} // namespace

const engine::FieldTable<GamePanel>& GamePanel::Fields()
{
    static const auto table = engine::FieldTable<GamePanel>{Orvex::Core::UI::UIPanel::Fields()}
                                  .Add("m_dummyView", &GamePanel::m_dummyView)
                                  .Add("m_startButton", &GamePanel::m_startButton)
                                  .Add("m_weaponsWidget", &GamePanel::m_weaponsWidget)
                                  .Add("m_continueButtonWidget", &GamePanel::m_continueButtonWidget)
                                  .Add("m_catapultPowerBar", &GamePanel::m_catapultPowerBar)
                                  .Add("m_customAnnouncerWidget", &GamePanel::m_customAnnouncerWidget)
                                  .Add("m_damagingObjectsSilhouetteWidget", &GamePanel::m_damagingObjectsSilhouetteWidget)
                                  .Add("m_enemySilhouetteWidgets", &GamePanel::m_enemySilhouetteWidgets);
    return table;
}

void GamePanel::Inject(engine::Injector& injector)
{
    UIPanel::Inject(injector);
    injector.Get(m_gameDataModel);
    injector.Get(m_camerasManager);
}

void GamePanel::Initialize(std::shared_ptr<Orvex::Core::UI::UIPanelData> data)
{
    UIPanel::Initialize(std::move(data));
    HideButton(m_startButton.Get());
    HideButton(m_continueButtonWidget.Get());
    HideCatapultBar();
    if (auto* manager = UiManager()) manager->HidePanel(Game::UIPanels::CoinsPanel);
    m_isInitialized = true;
    // Cleared first, so a controller already decided for in an earlier run of the panel is decided
    // again.
    m_decidedLevel = {};
    DecideLevelKind();
    // No controller yet: a fight, until one arrives that says otherwise.
    if (!m_decidedLevel) BindStartButton();
}

void GamePanel::DeInitialize()
{
    // With the flag off Tick stops deciding, so the start button is not bound again after the
    // unbinding below.
    m_isInitialized = false;
    m_decidedLevel = {};
    UnbindStartButton();
    HideMarkers();
    HideCatapultBar();
    UIPanel::DeInitialize();
}

void GamePanel::Tick()
{
    UIPanel::Tick();
    if (m_isInitialized) DecideLevelKind();
}

void GamePanel::DecideLevelKind()
{
    Game::AbstractCustomLevelInfo* current = m_gameDataModel ? m_gameDataModel->AbstractCustomLevelInfo.Get() : nullptr;
    // Runs on each tick, so the stored controller makes each new one count once; without this
    // check a bonus level would fire OnPush tick after tick. A null controller leaves the last
    // decision standing.
    if (!current || current == m_decidedLevel.Get()) return;
    m_decidedLevel = current;
    if (!dynamic_cast<Game::BonusLevelInfo*>(current)) {
        BindStartButton();
        return;
    }
    // A bonus level: a click bound as the default, or for a previous fight, is removed and its
    // effect run directly. For example, Initialize finds no controller and binds; a later Tick
    // finds a BonusLevelInfo, unbinds and fires OnPush without a press.
    UnbindStartButton();
    OnStartButtonClick();
}

void GamePanel::BindStartButton()
{
    // The id test keeps one listener across successive fights, as DecideLevelKind calls this for
    // each new controller; two listeners would fire OnPush twice per press.
    if (m_startClick == 0 && m_startButton) m_startClick = m_startButton->AddListener([this] { OnStartButtonClick(); });
}

void GamePanel::UnbindStartButton()
{
    if (m_startClick != 0 && m_startButton) m_startButton->RemoveListener(m_startClick);
    m_startClick = 0;
}

void GamePanel::OnStartButtonClick()
{
    HideMarkers();
    HideButton(m_startButton.Get());
    HidePreviews(false);
    if (engine::SignalBus* bus = SignalBus()) bus->Fire(FightSignals::OnPush, 0);
}

void GamePanel::ShowPanel(bool showInstance)
{
    UIPanel::ShowPanel(showInstance);
    // Shown again without a hide, the panel keeps its present subscription, so OnNearWall runs
    // once per signal.
    if (engine::SignalBus* bus = SignalBus(); bus && !m_nearWall)
        m_nearWall = bus->Subscribe<bool>(*this, FightSignals::OnNearWall, [this](bool isNear) { OnNearWall(isNear); });
}

void GamePanel::HidePanel(bool hideInstance)
{
    UIPanel::HidePanel(hideInstance);
    HideMarkers();
    HideCatapultBar();
    if (engine::SignalBus* bus = SignalBus()) bus->TryUnsubscribe(m_nearWall);
    m_nearWall = {};
    StopListeningToWeapons();
}

void GamePanel::ShowWeaponsWidget()
{
    if (WeaponsWidget* weapons = m_weaponsWidget.Get()) {
        weapons->ShowWidget({}, false);
        // Drops a pick listener left from an earlier opening, so one pick raises
        // EventWeaponSetSelected once.
        StopListeningToWeapons();
        m_weaponSelected = weapons->EventWeaponSelected.Add([this](const Game::WeaponSetShopItemConfig& config) { OnWeaponSelected(config); });
    }
    // Everything goes off first, then ShowPreview turns back on the pictures whose camera is
    // active. Pictures from the previous sub-level therefore do not linger when the next one has
    // fewer active cameras.
    HidePreviews(true);
    for (const auto& picture : m_enemySilhouetteWidgets)
        if (picture) picture->GetSceneObject().SetActive(false);
    if (m_damagingObjectsSilhouetteWidget) m_damagingObjectsSilhouetteWidget->GetSceneObject().SetActive(false);

    const Game::SilhouetteCamerasManager* silhouettes = m_camerasManager ? m_camerasManager->SilhouetteCamerasManager() : nullptr;
    if (!silhouettes) return;
    const auto& cameras = silhouettes->EnemySilhouetteCameras();
    // Cameras and pictures pair by index up to the shorter list: 5 cameras with 3 pictures use
    // indices 0 to 2, and 2 cameras with 3 pictures leave the last picture off.
    const std::size_t paired = std::min(cameras.size(), m_enemySilhouetteWidgets.size());
    for (std::size_t i = 0; i < paired; ++i) ShowPreview(m_enemySilhouetteWidgets[i].Get(), cameras[i].Get());
    ShowPreview(m_damagingObjectsSilhouetteWidget.Get(), silhouettes->DamagingObjectsSilhouetteCamera());
}

void GamePanel::OnWeaponSelected(const Game::WeaponSetShopItemConfig& config)
{
    // Unsubscribed first, so further picks while the row animates out are ignored until
    // ShowWeaponsWidget opens it again.
    StopListeningToWeapons();
    if (m_weaponsWidget) m_weaponsWidget->HideWidget(false);
    if (m_dummyView) m_dummyView->ShowWidget({}, false);
    if (ButtonWidget* start = m_startButton.Get()) ShowButton(*start);
    // Raised last, so listeners find the row already told to hide and the start button up.
    EventWeaponSetSelected.Raise(config);
}

void GamePanel::ShowContinueButton()
{
    ButtonWidget* button = m_continueButtonWidget.Get();
    if (!button) return;
    ShowButton(*button);
    if (m_continueClick == 0) m_continueClick = button->AddListener([this] { OnContinueBtnClicked(); });
}

void GamePanel::HideContinueButton()
{
    ButtonWidget* button = m_continueButtonWidget.Get();
    if (!button) return;
    button->HideWidget(false);
    button->SetActive(false);
    // Removed by id, so the next ShowContinueButton adds a fresh listener rather than a second
    // one.
    if (m_continueClick != 0) button->RemoveListener(m_continueClick);
    m_continueClick = 0;
}

void GamePanel::OnNearWall(bool isNear)
{
    if (!m_dummyView) return;
    if (isNear) m_dummyView->ShowWidget({}, false);
    else m_dummyView->HideWidget(false);
}

void GamePanel::StopListeningToWeapons()
{
    if (m_weaponSelected != 0 && m_weaponsWidget) m_weaponsWidget->EventWeaponSelected.Remove(m_weaponSelected);
    m_weaponSelected = 0;
}

void GamePanel::HideMarkers()
{
    if (m_dummyView) m_dummyView->HideWidget(false);
}

void GamePanel::HidePreviews(bool immediate)
{
    for (const auto& picture : m_enemySilhouetteWidgets)
        if (picture) picture->HideWidget(immediate);
    if (m_damagingObjectsSilhouetteWidget) m_damagingObjectsSilhouetteWidget->HideWidget(immediate);
}

void GamePanel::ShowCatapultBar()
{
    if (CatapultPowerBar* bar = m_catapultPowerBar.Get()) bar->ShowWidget({}, false);
}

void GamePanel::HideCatapultBar()
{
    if (CatapultPowerBar* bar = m_catapultPowerBar.Get()) bar->HideWidget(false);
}

void GamePanel::ShowAnnouncerWidget()
{
    if (CustomAnnouncerWidget* announcer = m_customAnnouncerWidget.Get()) announcer->ShowWidget({}, false);
}

void GamePanel::HideAnnouncerWidget()
{
    if (CustomAnnouncerWidget* announcer = m_customAnnouncerWidget.Get()) announcer->HideWidget(false);
}

void GamePanel::ShowAnnouncerText(Game::FinalTargetsConfig::AnnouncerName announcerName)
{
    if (CustomAnnouncerWidget* announcer = m_customAnnouncerWidget.Get()) announcer->ShowAnnouncerText(announcerName);
}

} // namespace Game::UI
