/*
 * Each frame Look sums up the screen as one Sight and acts on it once a random delay has run out.
 * LookAround fills the members that point at widgets, and OnSightChanged and Act use them in the
 * same frame, so it has to run first. A change of sight restarts the delay and resets what belongs
 * to the pick or the pose. A drag in progress takes Look over until the finger lifts. Choices and
 * delays draw on the engine's random source, so an added or dropped draw shifts the later ones.
 */
#include "Autopilot.h"

#include "PlayerWords.h"

#include "features/shop/configs/WeaponSetShopItemConfig.h"
#include "game/fighters/Enemy.h"
#include "game/fighters/posing/DummyController.h"
#include "game/flow/controllers/FightLevelInfo.h"
#include "game/flow/data/GameDataModel.h"
#include "game/ui/ButtonWidget.h"
#include "game/ui/final/CatapultPowerBar.h"
#include "game/ui/posing/DummyView.h"
#include "game/ui/posing/DummyViewElement.h"
#include "game/ui/weapons/WeaponSelectButton.h"
#include "game/ui/weapons/WeaponsWidget.h"

#include "framework/ui/GameUIPanels.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace app {
namespace {

using Game::UI::ButtonWidget;
using Game::UI::WeaponSelectButton;
using GameState = Game::AbstractCustomLevelInfo::GameState;

// The menu template's start button.
constexpr std::string_view MenuStartButton = "StartButton";
// Seconds a player takes to see what the screen offers and reach for it.
constexpr float LeastReaction = 0.4f;
constexpr float MostReaction = 1.2f;
// Handles dragged before each fight, and how far a drag goes, in screen heights.
constexpr int MostDrags = 3;
// On a screen 1000 pixels high this is up to 120 pixels along each axis.
constexpr float DragReach = 0.12f;
// How long the player watches the power gauge's needle before tapping it.
constexpr float LeastAim = 0.5f;
constexpr float MostAim = 3.0f;

bool IsLive(const engine::Button& button)
{
    return button.GetSceneObject().ActiveInHierarchy() && button.IsInteractable();
}

// The inner button is required too, because the taps aim at its rectangle and not at the widget's
// own.
bool IsLive(const ButtonWidget& button)
{
    return button.GetSceneObject().ActiveInHierarchy() && button.IsInteractable() && button.Button();
}

// Null in gives null out, so a caller can hand a missing widget straight on to Tap, which puts the
// tap off.
const engine::RectTransform* RectOf(const engine::Component* component)
{
    return component ? component->GetSceneObject().GetComponent<engine::RectTransform>() : nullptr;
}

// An offer whose picture has not come: what it stands for.
std::string OfferWithoutPicture(const WeaponSelectButton& button)
{
    // A specific offer with a shop config is named by the config's id. Others go by slot: 0 is the
    // first set and any other index the second.
    const auto& offer = button.LevelWeaponSetItem();
    if (!offer) return "an offer";
    if (offer->IsSpecific && offer->WeaponSetShopItemConfig) return PlayerWords::WeaponSet(offer->WeaponSetShopItemConfig->Id);
    return offer->WeaponSlotIndex == 0 ? "your first set" : "your second set";
}

// The video layout shows the set's picture in place of the plain icon.
bool IsVideoOffer(const WeaponSelectButton& button)
{
    // A button without a plain icon, or one with UseRandom set, does not count as a video offer
    // even when no plain icon is showing.
    const engine::Image* plain = button.IconImage();
    return plain && !plain->GetSceneObject().ActiveInHierarchy() && !button.UseRandom();
}

// What the offer's button shows: its set's picture, and whether it sits behind a video.
std::string OfferText(const WeaponSelectButton& button)
{
    std::string picture;
    // The first image whose sprite name starts with "icon_" gives the name; with none, the offer's
    // data does.
    for (const engine::Image* image : button.GetSceneObject().GetComponentsInChildren<engine::Image>())
        if (image->GetSprite() && image->GetSprite()->name.starts_with("icon_")) {
            picture = image->GetSprite()->name;
            break;
        }
    return (picture.empty() ? OfferWithoutPicture(button) : PlayerWords::WeaponSet(picture)) + (IsVideoOffer(button) ? " (video)" : "");
}

// Goes by the object's name alone, with case counting: "LeftHand" qualifies and "Head" does not.
bool IsReaching(const Game::DummyController& handle)
{
    const std::string& name = handle.GetSceneObject().Name();
    return name.find("Weapon") != std::string::npos || name.find("Hand") != std::string::npos;
}

} // namespace

Autopilot::Autopilot(engine::DiContainer& container, engine::Engine& engine, Transcript& transcript)
    : m_touch(engine.Extension<engine::Input>())
    , m_random(engine.Random())
    , m_time(engine.Time())
    , m_transcript(transcript)
    , m_uiManager(container.TryResolve<Orvex::Core::UI::UIManager>())
    , m_gameData(container.TryResolve<Modules::Core::Modules::Scripts::Model::GameData::GameDataModel>())
{
}

void Autopilot::Look()
{
    // A drag spans several frames, and no sight is read while it lasts. The frame that ends it
    // only sets a short pause, so the next move is chosen from a fresh look.
    if (m_touch.IsDragging()) {
        m_touch.Step();
        if (!m_touch.IsDragging()) WaitAWhile(0.2f, 0.6f);
        return;
    }
    const Sight sight = LookAround();
    // Only the kind of sight is compared. If the widgets change but the kind stays, the running
    // delay and the drag count carry on.
    if (sight != m_sight) {
        m_sight = sight;
        OnSightChanged(sight);
    }
    // Unscaled time keeps slow motion from stretching the delays.
    if (sight != Sight::Nothing && m_time.UnscaledElapsed() >= m_actAt) Act(sight);
}

// LookAround has checked m_uiManager before calling this or ShownHud. Null means that the panel is
// not up.
const Autopilot::MenuWidgets* Autopilot::ShownMenu()
{
    if (!m_uiManager->IsShow(Game::UIPanels::MenuPanel)) return nullptr;
    Orvex::Core::UI::UIPanel* menu = m_uiManager->TryGetPanel(Game::UIPanels::MenuPanel);
    if (!menu) return nullptr;
    // The search runs again only for another panel instance, so a button missing at that moment
    // stays null until the panel is replaced.
    if (m_menu.panel.Get() != menu) {
        m_menu = {menu, nullptr};
        for (engine::Button* button : menu->GetSceneObject().GetComponentsInChildren<engine::Button>(true))
            if (button->GetSceneObject().Name() == MenuStartButton) m_menu.start = button;
    }
    return &m_menu;
}

const Autopilot::HudWidgets* Autopilot::ShownHud()
{
    if (!m_uiManager->IsShow(Game::UIPanels::GamePanel)) return nullptr;
    Orvex::Core::UI::UIPanel* hud = m_uiManager->TryGetPanel(Game::UIPanels::GamePanel);
    if (!hud) return nullptr;
    if (m_hud.panel.Get() != hud) {
        const engine::SceneObject& root = hud->GetSceneObject();
        m_hud = {hud, root.GetComponentInChildren<Game::UI::WeaponsWidget>(true), root.GetComponentInChildren<Game::DummyView>(true),
            root.GetComponentInChildren<Game::UI::CatapultPowerBar>(true), {}};
        // The offers are button widgets as well and must be left out here, or LookAround could
        // take one for start or continue.
        for (ButtonWidget* button : root.GetComponentsInChildren<ButtonWidget>(true))
            if (!dynamic_cast<WeaponSelectButton*>(button)) m_hud.buttons.emplace_back(button);
    }
    return &m_hud;
}

// The order of the checks is the priority: menu, offers, power gauge, then start or continue. The
// results of the last frame are cleared first, so an early return leaves no old pointers behind.
Autopilot::Sight Autopilot::LookAround()
{
    m_menuStart = nullptr;
    m_offers.clear();
    m_hudButton = nullptr;
    m_markers.clear();
    if (!m_uiManager) return Sight::Nothing;

    if (const MenuWidgets* menu = ShownMenu(); menu && menu->start && IsLive(*menu->start)) {
        m_menuStart = menu->start.Get();
        return Sight::MenuStart;
    }

    const HudWidgets* hud = ShownHud();
    if (!hud) return Sight::Nothing;
    if (const Game::UI::WeaponsWidget* row = hud->row.Get())
        for (const auto& button : row->WeaponSelectButtons())
            if (button && IsLive(*button)) m_offers.push_back(button.Get());
    if (!m_offers.empty()) return Sight::Offers;
    // The gauge takes a tap while its tap image is on.
    if (const Game::UI::CatapultPowerBar* bar = hud->powerBar.Get(); bar && bar->EventTriggerImage() && bar->EventTriggerImage()->IsActiveAndEnabled())
        return Sight::PowerBar;

    // Start and continue are never shown together.
    for (const auto& button : hud->buttons)
        if (button && IsLive(*button)) m_hudButton = button.Get();
    if (!m_hudButton) return Sight::Nothing;
    const Game::AbstractCustomLevelInfo* level = m_gameData ? m_gameData->AbstractCustomLevelInfo.Get() : nullptr;
    // The same HUD button search serves start and continue, and the outcome tells them apart:
    // nothing means the fight is still to begin, win means continue, and any other outcome is left
    // alone. A missing level counts as nothing.
    const GameState outcome = level ? level->IsGameState().Value() : GameState::nothing;
    if (outcome == GameState::win) return Sight::Continue;
    if (outcome != GameState::nothing) return Sight::Nothing;
    const Game::DummyView* view = hud->markers.Get();
    // With no marker view there is nothing to wait for: the pose begins with no markers, gets no
    // drags and goes straight to start.
    if (!view) return Sight::Posing;
    for (const auto& marker : view->Elements())
        if (marker && marker->GetSceneObject().ActiveInHierarchy()) m_markers.push_back(marker.Get());
    // The markers come a few frames after the start button: the pose waits for them.
    return m_markers.empty() ? Sight::Nothing : Sight::Posing;
}

void Autopilot::OnSightChanged(Sight sight)
{
    // This draw is made for every change, even when the gauge's longer wait replaces it at once.
    WaitAWhile(LeastReaction, MostReaction);
    if (sight == Sight::PowerBar) {
        WaitAWhile(LeastAim, MostAim);
    } else if (sight == Sight::Offers) {
        // Must come before TellOffers and PickOffer, which both go by m_videoFailed. The pending
        // flag is still up only if no pose has begun since the last pick was tapped.
        m_videoFailed = m_pickPending;
        TellOffers();
    } else if (sight == Sight::Posing) {
        // Runs on each entry to Posing, so markers that vanish for a frame and come back start the
        // pose's count anew.
        m_pickPending = false;
        m_dragged.clear();
        // The upper bound is exclusive, as in the index draws below, hence the + 1. Two markers
        // give Range(1, 3), one or two drags; five give Range(1, 4), one to three.
        m_dragsLeft = m_markers.empty() ? 0 : m_random.Range(1, std::min<int>(MostDrags, static_cast<int>(m_markers.size())) + 1);
    }
}

void Autopilot::Act(Sight sight)
{
    switch (sight) {
    case Sight::MenuStart: TapMenuStart(); break;
    case Sight::Offers: PickOffer(); break;
    case Sight::Posing:
        // One move per call: the drags are used up first, each followed by its own pause, and only
        // then is start tapped.
        if (m_dragsLeft > 0) DragAHandle();
        else TapHudButton("start");
        break;
    case Sight::Continue: TapHudButton("continue"); break;
    case Sight::PowerBar: TapPowerBar(); break;
    case Sight::Nothing: break;
    }
}

void Autopilot::TellOffers() const
{
    std::string offers;
    for (const WeaponSelectButton* offer : m_offers) offers += (offers.empty() ? "" : ", ") + OfferText(*offer);
    m_transcript.Line(fmt::format("{}: {}", m_videoFailed ? "no reward: the weapon offers are back" : "weapon offers", offers));
}

void Autopilot::PickOffer()
{
    // After a video that did not pay, the player takes a free offer when there is one.
    std::vector<WeaponSelectButton*> choices;
    for (WeaponSelectButton* offer : m_offers)
        if (!m_videoFailed || !IsVideoOffer(*offer)) choices.push_back(offer);
    // When each offer sits behind a video the filter leaves nothing, and a draw from an empty list
    // would have no valid index.
    if (choices.empty()) choices = m_offers;
    WeaponSelectButton* offer = choices[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(choices.size())))];
    // Only a tap that was really sent leaves a pick pending. A covered offer must not look like a
    // lost video later.
    m_pickPending = Tap(RectOf(offer->Button()), fmt::format("pick the {}", OfferText(*offer)));
}

void Autopilot::DragAHandle()
{
    std::vector<const Game::DummyViewElement*> undragged;
    for (const Game::DummyViewElement* marker : m_markers)
        if (std::find(m_dragged.begin(), m_dragged.end(), marker) == m_dragged.end()) undragged.push_back(marker);
    // Counted down before the early return, so the count still reaches zero and start gets its tap
    // when no undragged marker is left.
    --m_dragsLeft;
    if (undragged.empty()) return;
    const Game::DummyViewElement* marker = undragged[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(undragged.size())))];
    // Kept for comparing addresses only; the old pointers are not followed.
    m_dragged.push_back(marker);

    const glm::vec2 screen = engine::Device::ScreenSize();
    const glm::vec2 from = ScreenPointOf(*marker);
    const Game::DummyController* handle = marker->GetDummyController();
    // In screen heights on both axes. For a reaching handle this random part is cut to a quarter
    // and added to a pull toward the bot. The distance check below keeps normalize from dividing
    // by zero when the bot and the marker coincide.
    glm::vec2 reach{m_random.Range(-DragReach, DragReach), m_random.Range(-DragReach, DragReach)};
    // Weapons and hands reach out for the bot, each a little differently.
    if (const auto bot = BotOnScreen(); bot && handle && IsReaching(*handle) && glm::distance(*bot, from) > 1.0f)
        reach = glm::normalize(*bot - from) * m_random.Range(DragReach * 0.5f, DragReach) + reach * 0.25f;
    // Example at 1000 pixels high: from (100, 200) to a bot at (400, 600) the direction is (0.6,
    // 0.8). A pull of 0.1 and a random part of (0.04, -0.08) give a reach of (0.07, 0.06), so the
    // drag ends at (170, 260). The clamp shortens drags that would leave the screen.
    const glm::vec2 to = glm::clamp(from + reach * screen.y, glm::vec2(0.0f), screen);
    m_transcript.Line(fmt::format("you drag the {} {}", handle ? PlayerWords::PoseHandle(handle->GetSceneObject().Name()) : "marker",
        PlayerWords::Direction(to - from)));
    // This only begins the drag; Look steps it on in the following frames.
    m_touch.StartDrag(from, to);
}

std::optional<glm::vec2> Autopilot::BotOnScreen() const
{
    // Another kind of level, or none, gives no target, and the drag then keeps its random
    // direction.
    auto* level = m_gameData ? dynamic_cast<Game::FightLevelInfo*>(m_gameData->AbstractCustomLevelInfo.Get()) : nullptr;
    if (!level) return std::nullopt;
    for (const auto& enemy : level->Enemies())
        if (enemy && enemy->IsAlive()) return glm::vec2(enemy->GetScreenPosition());
    return std::nullopt;
}

glm::vec2 Autopilot::ScreenPointOf(const Game::DummyViewElement& marker) const
{
    // Markers sit where the interface camera puts them, over their handles.
    if (const engine::Camera* uiCamera = m_uiManager ? m_uiManager->UiCamera() : nullptr)
        return glm::vec2(uiCamera->WorldToScreenPoint(marker.GetTransform().Position()));
    // Without an interface camera the centre of the marker's own rectangle has to do, and without
    // a rectangle the point (0, 0).
    const engine::RectTransform* rect = RectOf(&marker);
    return rect ? ScreenTouch::CentreOf(*rect) : glm::vec2(0.0f);
}

// The name only words the transcript; what is tapped is the button LookAround found this frame.
void Autopilot::TapHudButton(const char* name)
{
    Tap(RectOf(m_hudButton ? m_hudButton->Button() : nullptr), fmt::format("tap {}", name));
}

void Autopilot::TapPowerBar()
{
    // Read from the cached HUD, which ShownHud brought up to date earlier in this frame.
    const Game::UI::CatapultPowerBar* bar = m_hud.powerBar.Get();
    Tap(RectOf(bar ? bar->EventTriggerImage() : nullptr), "tap the power gauge");
}

void Autopilot::TapMenuStart()
{
    Tap(RectOf(m_menuStart), "tap start in the menu");
}

// False means that nothing was told or tapped. The sight has not changed, so Act tries again once
// the short wait is over.
bool Autopilot::Tap(const engine::RectTransform* widget, const std::string& told)
{
    if (!widget || !ScreenTouch::IsOnTop(*widget)) {
        // Covered (the curtain, a popup) or not there yet: look again shortly.
        WaitAWhile(0.3f, 0.3f);
        return false;
    }
    // Told before the tap, which may set off what follows it at once.
    m_transcript.Line("you " + told);
    m_touch.Tap(*widget);
    WaitAWhile(LeastReaction, MostReaction);
    return true;
}

// Replaces the time set before instead of adding to it, so the last call in a frame wins. At 10
// seconds, a wait of 0.4 to 1.2 puts the next move between 10.4 and 11.2.
void Autopilot::WaitAWhile(float least, float most)
{
    m_actAt = m_time.UnscaledElapsed() + m_random.Range(least, most);
}

} // namespace app
