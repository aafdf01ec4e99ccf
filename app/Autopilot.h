#pragma once

#include "ScreenTouch.h"
#include "Transcript.h"

#include "engine/core/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class DiContainer;
class Engine;
class Random;
class RectTransform;
class Time;
} // namespace engine
namespace Orvex::Core::UI {
class UIManager;
class UIPanel;
} // namespace Orvex::Core::UI
namespace Game {
class DummyView;
class DummyViewElement;
} // namespace Game
namespace Game::UI {
class ButtonWidget;
class CatapultPowerBar;
class WeaponSelectButton;
class WeaponsWidget;
} // namespace Game::UI
namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}

namespace app {

// Plays as a person would, with seeded choices and a moment's thought before each move: it
// starts from the menu, picks one of the weapon-set offers (the video behind an offer plays out
// as the ad networks answer), drags a few pose handles from their markers, taps start, taps
// continue after a won fight, and stops the catapult's power gauge at a moment of its choosing. It only taps and drags what is on the screen, through the finger
// of ScreenTouch. Call Look once per frame.
class Autopilot {
public:
    Autopilot(engine::DiContainer& container, engine::Engine& engine, Transcript& transcript);

    void Look();

private:
    // What the screen offers to do now.
    enum class Sight { Nothing, MenuStart, Offers, Posing, Continue, PowerBar };
    // The widgets the autopilot looks at, found once for each instance of their panel.
    struct MenuWidgets {
        engine::Ref<Orvex::Core::UI::UIPanel> panel;
        engine::Ref<engine::Button> start;
    };
    struct HudWidgets {
        engine::Ref<Orvex::Core::UI::UIPanel> panel;
        engine::Ref<Game::UI::WeaponsWidget> row;
        engine::Ref<Game::DummyView> markers;
        engine::Ref<Game::UI::CatapultPowerBar> powerBar;
        // Start and continue: the HUD's buttons besides the offers.
        std::vector<engine::Ref<Game::UI::ButtonWidget>> buttons;
    };

    Sight LookAround();
    const MenuWidgets* ShownMenu();
    const HudWidgets* ShownHud();
    void OnSightChanged(Sight sight);
    void Act(Sight sight);
    void PickOffer();
    void DragAHandle();
    void TapHudButton(const char* name);
    void TapPowerBar();
    void TapMenuStart();
    void WaitAWhile(float least, float most);
    // Taps a widget that is on top, telling what the player does.
    bool Tap(const engine::RectTransform* widget, const std::string& told);
    glm::vec2 ScreenPointOf(const Game::DummyViewElement& marker) const;
    // Where the first bot still standing is on the screen.
    std::optional<glm::vec2> BotOnScreen() const;
    void TellOffers() const;

    ScreenTouch m_touch;
    engine::Random& m_random;
    const engine::Time& m_time;
    Transcript& m_transcript;
    Orvex::Core::UI::UIManager* m_uiManager = nullptr;
    Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* m_gameData = nullptr;

    MenuWidgets m_menu;
    HudWidgets m_hud;
    Sight m_sight = Sight::Nothing;
    double m_actAt = 0.0;
    // What LookAround found for the sight.
    engine::Button* m_menuStart = nullptr;
    std::vector<Game::UI::WeaponSelectButton*> m_offers;
    Game::UI::ButtonWidget* m_hudButton = nullptr;
    std::vector<Game::DummyViewElement*> m_markers;
    // The fight's pose: handles still to drag, and those already dragged.
    int m_dragsLeft = 0;
    std::vector<const Game::DummyViewElement*> m_dragged;
    // A pick was tapped and the pose has not begun: a row that opens again lost its video.
    bool m_pickPending = false;
    bool m_videoFailed = false;
};

} // namespace app
