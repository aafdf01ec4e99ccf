/*
 * Checks the main menu together with the curtain panel and the coin counter, using the real panel
 * manager. The fixture writes the panel templates, boots the engine and binds the services the
 * menu needs before any panel is shown. The first start click completes the state and locks the
 * buttons. The coin counter comes at once when the curtain is open, and otherwise waits for the
 * curtain's open-finished event. Tests read that event's listener list to see whether the menu is
 * still waiting.
 */
#include "tests/src/framework/ui/UiFixture.h"

#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/StateManagerProxy.h"
#include "game/ui/ButtonWidget.h"
#include "game/ui/CustomMenuPanel.h"
#include "game/ui/TransactPanel.h"

#include "framework/ui/GameUIPanels.h"
#include "modules/core/ModulesController.h"

#include "engine/core/SceneObject.h"

namespace Game::UI {
namespace {

class CustomMenuPanelTest : public Orvex::Core::UI::testing::UiFixture {
protected:
    CustomMenuPanelTest()
    {
        Write("animators/TransactPanel.json", ReadGameContent("animators/TransactPanel.json"));
        AddPanel(std::string(Game::UIPanels::TransactPanel), ReadGameContent("panels/TransactPanel.json"));
        AddPanel(std::string(Game::UIPanels::CoinsPanel), Orvex::Core::UI::testing::PanelTemplate("Coins", 20));
        // The game's menu with a shop button, as the shop brings it; the zone strip and the level
        // label, tested on their own, are left out.
        auto menu = nlohmann::ordered_json::parse(ReadGameContent("panels/MenuPanel.json"));
        // Erases every child except StartButton. The reference to the underlying array is needed
        // because erase_if works on the container itself, not on the JSON value.
        std::erase_if(menu["children"].get_ref<nlohmann::ordered_json::array_t&>(), [](const nlohmann::ordered_json& child) { return child["name"] != "StartButton"; });
        // Component 2 has to be the menu's own component, so a change of order in the shipped file
        // would put this reference in the wrong place. The path must match the child added just
        // below.
        menu["components"][2]["m_shopButtonWidget"] = {{"component", "MenuPanel/ShopButton"}};
        menu["children"].push_back({{"name", "ShopButton"},
            {"components", {{{"$type", "Engine.UI.Button, Engine"}}, {{"$type", "Engine.Animator, Engine"}, {"Controller", "UIPanel"}},
                               {{"$type", "Game.UI.ButtonWidget, Pinfray"}, {"m_button", {{"component", "MenuPanel/ShopButton"}}},
                                   {"m_uiPanelAnimator", {{"m_animator", {{"component", "MenuPanel/ShopButton"}}}}}}}}});
        AddPanel(std::string(Game::UIPanels::MenuPanel), menu.dump());
        Boot();
        // The services are bound by address and stay members of the fixture. The hub serves both
        // as itself and as the interface through which a state is completed.
        container->Bind<Orvex::GameCore::StateManagerProxy, Orvex::GameCore::IStateComplete>().FromInstance(&hub);
        container->Bind<Orvex::Modules::Core::ModulesController>().FromInstance(&modules);
        container->Bind<Orvex::GameCore::GameCoreConfig>().FromInstance(&config);
        hub.OnStateCompleteEvent().Add([this] { ++starts; });
    }

    CustomMenuPanel* ShowMenu()
    {
        // A failed show is recorded without ending the test, since the helper has to return a
        // value. Callers therefore check the returned pointer.
        EXPECT_EQ(Run(manager->ShowPanel(Game::UIPanels::MenuPanel, std::make_shared<MenuPanelData>())), true);
        return manager->TryGetPanel<CustomMenuPanel>(Game::UIPanels::MenuPanel);
    }
    engine::Button* StartButton(CustomMenuPanel& menu)
    {
        return menu.GetTransform().Find("StartButton")->GetComponent<engine::Button>();
    }
    // Shown, then closed over the screen.
    TransactPanel* CoveringCurtain()
    {
        // True means open and false means closed, so the panel is first shown open and then told
        // to close. IsShow turns true only once it covers the screen, for which up to 120 steps
        // are allowed.
        EXPECT_EQ(Run(manager->ShowPanel(Game::UIPanels::TransactPanel, std::make_shared<TransactData>(true))), true);
        auto* curtain = manager->TryGetPanel<TransactPanel>(Game::UIPanels::TransactPanel);
        manager->UpdatePanel(Game::UIPanels::TransactPanel, std::make_shared<TransactData>(false));
        EXPECT_TRUE(engine.StepUntil([&] { return curtain->IsShow(); }, 120));
        return curtain;
    }
    bool CurtainOpened(TransactPanel& curtain)
    {
        manager->UpdatePanel(Game::UIPanels::TransactPanel, std::make_shared<TransactData>(true));
        // False when the curtain is still shown after 120 steps, so callers assert on it before
        // looking at what follows the opening.
        return engine.StepUntil([&] { return !curtain.IsShow(); }, 120);
    }

    // Within half a second.
    bool CoinsPanelShows() { return engine.StepUntil([&] { return manager->IsShow(Game::UIPanels::CoinsPanel); }, 30); }

    Orvex::GameCore::StateManagerProxy hub;
    Orvex::Modules::Core::ModulesController modules;
    Orvex::GameCore::GameCoreConfig config;
    int starts = 0;
};

TEST_F(CustomMenuPanelTest, TheFirstStartBlocksEveryButtonSoASecondTapStartsNothing)
{
    CustomMenuPanel* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    engine::Button* start = StartButton(*menu);
    auto* shop = menu->GetTransform().Find("ShopButton")->GetComponent<ButtonWidget>();
    EXPECT_TRUE(shop->IsInteractable());
    // The curtain is not covering: the coin counter comes at once.
    EXPECT_TRUE(CoinsPanelShows());

    start->Click();
    // No engine step lies between the two clicks, so the block has to take effect inside the first
    // one and not on the next frame.
    start->Click();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(shop->IsInteractable());

    // The hide takes the start button off and the shop button at once, without animation.
    manager->HidePanel(Game::UIPanels::MenuPanel);
    // One step is far too short for a hide animation, so inactive objects here mean that the
    // buttons were switched off directly.
    engine.Step();
    EXPECT_FALSE(start->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(shop->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(shop->IsShowed().Value());
}

TEST_F(CustomMenuPanelTest, AMenuShownUnderTheCurtainBringsTheCoinCounterOnlyOnceTheCurtainHasOpened)
{
    TransactPanel* curtain = CoveringCurtain();
    ASSERT_NE(ShowMenu(), nullptr);
    EXPECT_FALSE(CoinsPanelShows());

    ASSERT_TRUE(CurtainOpened(*curtain));
    EXPECT_TRUE(CoinsPanelShows());
    // After the counter has come, the menu must have removed its listener, or the next opening of
    // the curtain would call it again.
    EXPECT_TRUE(curtain->EventOpenAnimationFinished.Empty());
}

TEST_F(CustomMenuPanelTest, AMenuHiddenWhileWaitingForTheCurtainNoLongerWaits)
{
    TransactPanel* curtain = CoveringCurtain();
    ASSERT_NE(ShowMenu(), nullptr);
    manager->HidePanel(Game::UIPanels::MenuPanel);
    // The curtain still covers the screen here, so the empty event is due to the hide of the menu
    // and not to the event having fired.
    engine.StepFrames(2);
    EXPECT_TRUE(curtain->EventOpenAnimationFinished.Empty());

    ASSERT_TRUE(CurtainOpened(*curtain));
    // With the listener gone, opening the curtain must not bring up a counter for a menu that is
    // no longer there.
    EXPECT_FALSE(CoinsPanelShows());
}

} // namespace
} // namespace Game::UI
