/*
 * Opens the coin counter under a real panel manager and checks how announcements and balance
 * changes combine. An announcement waits for the next balance change: a rise then sends coin
 * copies flying and the number follows as they land, while a drop, or a change nobody announced,
 * is shown at once. The announcing side gets its answer when its coins have landed, when a drop
 * comes instead, when another announcement overtakes it or when the panel closes. The order of
 * calls matters: open, announce, then set the balance.
 */
#include "tests/src/framework/ui/UiFixture.h"

#include "modules/coins/CoinsAwaiter.h"
#include "modules/coins/CustomCoinsPanel.h"
#include "modules/model/user/User.h"
#include "modules/model/user/UserModel.h"

#include "framework/ui/GameUIPanels.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

using namespace Orvex::Modules::Coins;
using Modules::Core::Modules::Scripts::Model::User::User;
using Modules::Core::Modules::Scripts::Model::User::UserModel;
using engine::Log::Level;

namespace {

const std::string PanelId{Game::UIPanels::CoinsPanel};

// The game's coin panel template under a real panel manager, over a profile holding 100 coins.
class CoinsPanelTest : public Orvex::Core::UI::testing::UiFixture {
protected:
    CoinsPanelTest()
    {
        AddPanel(PanelId, ReadGameContent("panels/CoinsPanel.json"));
        user->SetPersistence(std::make_shared<UserModel>());
        // Set before a panel exists, so the first opening has to read the balance and cannot rely
        // on hearing a change.
        user->SetCoinsCount(100.0);
    }

    // Members declared here are destroyed after this body but before the base class, so the panels
    // have to go now, while `user` and the sub-container they were opened with are still alive.
    ~CoinsPanelTest() override { engine.Scenes().DestroyAll(); }

    void SetUp() override
    {
        Boot();
        bus->DeclareSignal<CoinsAwaiter>();
        screen = &engine::SceneObject::Create("Screen")->GetTransform();
        screen->SetPosition({100, 200, 0});
        // Panels are opened against this child container, which is where they find the User.
        panels = container->CreateSubContainer();
        panels->Bind<User>().FromInstance(user);
        panels->Start();
    }

    CoinsPanel* Open(std::shared_ptr<Orvex::Core::UI::UIPanelData> data = {})
    {
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
        // function returns a pointer.
        EXPECT_EQ(Run(manager->ShowPanel(PanelId, std::move(data), panels.get())), true);
        return manager->TryGetPanel<CoinsPanel>(PanelId);
    }

    void Close()
    {
        manager->HidePanel(PanelId);
        // Hiding may take several frames; the panel counts as closed once the manager no longer
        // finds it.
        EXPECT_TRUE(engine.StepUntil([this] { return !manager->TryGetPanel(PanelId); }, 120));
    }

    // Fires the announcement a granting screen sends; its callback counts into `answers`.
    void Announce(double amount, int& answers)
    {
        // The lambda holds `answers` by reference and may be kept until the panel closes, so the
        // caller's counter has to live until the answer has come.
        bus->Fire(CoinsAwaiter{amount, screen, [&answers] { ++answers; }});
    }

    std::string Counter(const CoinsPanel& panel) const
    {
        // Returns on the first pass: the first text found, inactive ones included, is taken as the
        // counter. A panel without any text gives an empty string.
        for (const engine::Text* text : panel.GetSceneObject().GetComponentsInChildren<engine::Text>(true)) return text->GetText();
        return {};
    }

    // The coin copies flying now (the prototype stays inactive).
    int FlyingCoins(const CoinsPanel& panel) const
    {
        int flying = 0;
        // Passing false leaves inactive objects out of the search, which is what keeps the
        // prototype from being counted along with its copies.
        for (const engine::Transform* child : panel.GetSceneObject().GetComponentsInChildren<engine::Transform>(false))
            if (child->GetSceneObject().Name() == "Coin") ++flying;
        return flying;
    }

    std::shared_ptr<User> user = std::make_shared<User>();
    engine::Transform* screen = nullptr;
    std::unique_ptr<engine::DiContainer> panels;
};

TEST_F(CoinsPanelTest, OpeningShowsTheBalanceAndPlacesTheCounterWhereTheDataSays)
{
    CoinsPanel* panel = Open();
    // The manager is asked for the base type, but the template has to carry the derived panel.
    ASSERT_NE(dynamic_cast<CustomCoinsPanel*>(panel), nullptr);
    EXPECT_EQ(panel->ShowedCoins(), 100.0);
    EXPECT_EQ(Counter(*panel), "100");
    const engine::RectTransform* content = panel->GetSceneObject().Children().front()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(content->AnchoredPosition(), glm::vec2(-40, -40));
    Close();

    user->SetCoinsCount(120.0); // changed while closed
    panel = Open(std::make_shared<CoinsPanel::CoinsPanelData>(glm::vec2(-10, -90)));
    // Nobody was listening when the balance went from 100 to 120, so this number can only come
    // from reading it on opening.
    EXPECT_EQ(Counter(*panel), "120");
    // Looked up again, since the reopened panel need not be the object that was closed.
    content = panel->GetSceneObject().Children().front()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(content->AnchoredPosition(), glm::vec2(-10, -90));
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

TEST_F(CoinsPanelTest, TheCounterWidensWithTheNumber)
{
    CoinsPanel* panel = Open();
    const engine::RectTransform* content = panel->GetSceneObject().Children().front()->GetComponent<engine::RectTransform>();
    const float threeDigits = content->SizeDelta().x;
    // Goes from three digits to seven without an announcement, so the new width can be read
    // without stepping a frame. Only growth is checked, as the exact width depends on the font.
    user->SetCoinsCount(1234567.0);
    EXPECT_GT(content->SizeDelta().x, threeDigits);
}

// A change of 0 never comes: the balance does not report setting the value it holds.
TEST_F(CoinsPanelTest, AChangeWithoutAnnouncementOrAnAnnouncedDropIsShownAtOnceAndTheDropIsAnswered)
{
    CoinsPanel* panel = Open();
    user->SetCoinsCount(130.0);
    EXPECT_EQ(Counter(*panel), "130");
    EXPECT_EQ(FlyingCoins(*panel), 0);

    int answers = 0;
    Announce(40.0, answers);
    // The balance falls from 130 to 90. The answer comes within this call, before a frame is
    // stepped, and no coin is sent.
    user->SetCoinsCount(90.0);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Counter(*panel), "90");
    EXPECT_EQ(panel->FlightsCount(), 0);
    engine.StepFrames(200);
    EXPECT_EQ(answers, 1);
}

TEST_F(CoinsPanelTest, ARiseAfterAnAnnouncementFliesUpToTheBalanceAndAnswersOnceWhenTheCoinsHaveArrived)
{
    CoinsPanel* panel = Open();
    int answers = 0;
    Announce(50.0, answers);
    user->SetCoinsCount(150.0);
    // The balance is already 150, but the number waits for the coins: a rise of 50 shared by ten
    // of them is 5 for each landing.
    EXPECT_EQ(panel->ShowedCoins(), 100.0);
    EXPECT_EQ(FlyingCoins(*panel), 10);

    // One entry per frame: 100 until the first landing, then 105, 110 and so on up to 150, which
    // makes the eleven distinct values counted below.
    std::vector<double> shown;
    while (answers == 0 && shown.size() < 300) {
        engine.Step();
        shown.push_back(panel->ShowedCoins());
        // The last landing and the answer fall in the same step, so the frame that brings the
        // answer may already show 150 and is left out.
        if (answers == 0) {
            EXPECT_LT(shown.back(), 150.0);
        }
    }
    ASSERT_EQ(answers, 1);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // Ten arrivals of 5, each one frame or more apart.
    EXPECT_EQ(std::set<double>(shown.begin(), shown.end()).size(), 11u);
    EXPECT_EQ(panel->ShowedCoins(), 150.0);
    EXPECT_EQ(Counter(*panel), "150");
    EXPECT_EQ(FlyingCoins(*panel), 0);
    engine.StepFrames(30);
    EXPECT_EQ(answers, 1);
}

TEST_F(CoinsPanelTest, ASecondAnnouncementAnswersTheFirstWithAWarningAndTheRiseFliesWithTheSecond)
{
    CoinsPanel* panel = Open();
    int first = 0;
    int second = 0;
    Announce(10.0, first);
    Announce(20.0, second);
    EXPECT_TRUE(log.Contains(Level::Warning,
        "Some awaiter not cleared - mean that you not call User.Coins change. Anim not started. Callback force cellade"));
    // No balance change came between the two announcements, so the first is answered at once and
    // the second goes on waiting.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    user->SetCoinsCount(120.0);
    EXPECT_EQ(panel->FlightsCount(), 1);
    ASSERT_TRUE(engine.StepUntil([&] { return second == 1; }, 300));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(panel->ShowedCoins(), 120.0);
}

// Flights measured from the number shown would count the coins still in the air twice.
TEST_F(CoinsPanelTest, AGrantDuringAFlightIsMeasuredFromWhereTheCounterIsHeadingAndEndsOnTheBalance)
{
    CoinsPanel* panel = Open();
    int answers = 0;
    Announce(50.0, answers);
    user->SetCoinsCount(150.0);
    ASSERT_TRUE(engine.StepUntil([&] { return panel->ShowedCoins() > 100.0; }, 300));
    Announce(30.0, answers);
    // The second flight carries 180 - 150 = 30. Measured from a shown 105 it would carry 75, and
    // with the 45 still in the air the counter would run up to 225.
    user->SetCoinsCount(180.0);
    EXPECT_EQ(panel->FlightsCount(), 2);

    double highest = 0.0;
    while (answers < 2 && engine.Time().FrameCount() < 600) {
        engine.Step();
        // The peak is kept because an overshoot corrected later would not show in the final
        // number.
        highest = std::max(highest, panel->ShowedCoins());
    }
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(highest, 180.0);
    EXPECT_EQ(panel->ShowedCoins(), 180.0);
}

// Closing ends the flight at once; the screen that announced is answered, never left waiting.
TEST_F(CoinsPanelTest, ClosingMidFlightShowsTheBalanceAndAnswersEveryWaitingScreen)
{
    CoinsPanel* panel = Open();
    int flying = 0;
    int unpaired = 0;
    Announce(50.0, flying);
    user->SetCoinsCount(150.0);
    ASSERT_TRUE(engine.StepUntil([&] { return panel->ShowedCoins() > 100.0; }, 300));
    // Together with the wait above this makes sure that some coins have landed and others are
    // still flying when the panel closes.
    ASSERT_LT(panel->ShowedCoins(), 150.0);
    Announce(5.0, unpaired); // its rise never comes

    manager->HidePanel(PanelId);
    // Five frames are far fewer than the 120 allowed for the panel to disappear: the answer
    // belongs to the start of hiding, not to its end.
    ASSERT_TRUE(engine.StepUntil([&] { return flying == 1; }, 5));
    EXPECT_EQ(unpaired, 1);
    EXPECT_EQ(panel->ShowedCoins(), 150.0);
    EXPECT_EQ(Counter(*panel), "150");
    EXPECT_EQ(panel->FlightsCount(), 0);
    EXPECT_EQ(FlyingCoins(*panel), 0);
    ASSERT_TRUE(engine.StepUntil([this] { return !manager->TryGetPanel(PanelId); }, 120));
    // Gives leftover flights time to land, which would show as a second answer.
    engine.StepFrames(200);
    EXPECT_EQ(flying, 1);
    EXPECT_EQ(unpaired, 1);

    // Closed, the panel hears no announcement.
    int whileClosed = 0;
    Announce(5.0, whileClosed);
    user->SetCoinsCount(155.0);
    panel = Open();
    EXPECT_EQ(panel->ShowedCoins(), 155.0);
    // An announcement fired while closed is not kept for the next opening either.
    EXPECT_EQ(whileClosed, 0);
}

} // namespace
