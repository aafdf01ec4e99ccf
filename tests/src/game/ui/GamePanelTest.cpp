/*
 * Drives the fight HUD from weapon choice to start, with the shipped panel, weapon row and cameras
 * but without the panel manager. The fixture binds every service to the container before the HUD
 * is instantiated from it, then tests initialise, show and tick the panel by hand. The current
 * level controller decides the flow: a fight waits for a weapon and the start button, while a
 * bonus level starts by itself. A start is seen as an OnPush signal on the bus, which the fixture
 * counts. Other tests cover the continue button, wall markers, power bar and announcer.
 */
#include "weapons/WeaponChoiceFixture.h"

#include "game/cameras/CamerasManager.h"
#include "game/cameras/silhouettes/SilhouetteWidget.h"
#include "game/flow/StateManagerProxy.h"
#include "game/flow/controllers/BonusLevelInfo.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/ui/ButtonWidget.h"
#include "game/ui/final/CustomAnnouncerWidget.h"
#include "game/ui/GamePanel.h"
#include "game/ui/posing/DummyView.h"
#include "game/ui/weapons/WeaponsWidget.h"
#include "game/ui/zones/ZonesConfig.h"

#include "framework/ui/CoreUIConfig.h"
#include "framework/ui/Installer.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include <gmock/gmock.h>

#include <fstream>

using ::testing::ElementsAre;

namespace Game::testing {
namespace {

using UI::GamePanel;

// Key under which the fixture loads the template that carries the CamerasManager and the
// silhouette cameras.
constexpr const char* GameCamerasId = "26f3db3c4ac267ede3fa392b0b2c938d";

// The shipped HUD over the shipped weapon row and game cameras, with a fight level current.
// The test drives the panel as the panel manager would: initialise, show, a tick a frame.
class GamePanelTest : public WeaponChoiceFixture {
protected:
    GamePanelTest()
    {
        // The catalogue is chosen before Start, and the shipped sword set is owned in slot 0,
        // which is the set that the fight tests later pick from the row.
        UseShippedCatalogue();
        Start();
        OwnShipped("Sword", 0);
        gameData->Data().IsFirstEnter = false;
        // The signals are declared before anything subscribes to them, both here and in the HUD
        // made later.
        bus->DeclareSignal<int>("OnPush");
        bus->DeclareSignal<bool>("OnNearWall");
        bus->Subscribe<int>("OnPush", [this] { ++pushes; });

        std::string error;
        auto ui = engine::Template::Create(nlohmann::ordered_json::parse(R"({"name": "UI", "components": [{"$type": "Orvex.Core.UI.UIManager, Pinfray"}]})"), nullptr, error);
        Orvex::Core::UI::Installer::Install(models.container, std::move(ui), std::make_shared<Orvex::Core::UI::CoreUIConfig>());
        // The cameras come first because their manager has to be bound before Make instantiates
        // the HUD from the same container.
        cameras = Load(GameCamerasId)->Instantiate(models.container);
        models.container.Bind<CamerasManager>().FromInstance(cameras->GetComponent<CamerasManager>());
        // What the HUD's sub-level strip reads.
        models.container.Bind<Orvex::GameCore::GameCoreConfig>().FromInstance(&coreConfig);
        models.container.Bind<Orvex::GameCore::StateManagerProxy>().FromInstance(&hub);
        models.container.Bind<UI::ZonesConfig>().FromInstance(&zones);
    }
    // The HUD goes before the services above that it holds.
    ~GamePanelTest() override { engine.Scenes().DestroyAll(); }

    engine::Template* Load(const std::string& key)
    {
        auto handle = engine.Extension<engine::AssetStore>().Load<engine::Template>(key);
        engine.StepUntil([&] { return handle.IsDone(); }, 5);
        // The caller gets a bare pointer, so the handle is stored in the fixture to keep the asset
        // in use beyond this call.
        held.push_back(handle);
        return handle.Result();
    }

    // The shipped template, or the shipped one as `edit` changes it.
    GamePanel& Make(const std::function<void(nlohmann::ordered_json&)>& edit = {})
    {
        std::ifstream in(engine::ContentFolder::Default() / "panels/GamePanel.json");
        auto json = nlohmann::ordered_json::parse(in);
        // The edit works on the parsed JSON before the template is created, so a test can change
        // the number of parts and the references between them, which could not be done as simply
        // on a live panel.
        if (edit) edit(json);
        std::string error;
        hudTemplate = engine::Template::Create(json, &engine.Extension<engine::AssetStore>().Catalogue(), error);
        EXPECT_NE(hudTemplate, nullptr) << error;
        panel = hudTemplate->Instantiate(models.container)->GetComponent<GamePanel>();
        return *panel;
    }

    GamePanel& Open()
    {
        // Takes the panel that Make has already built, or builds the shipped one. Tests that need
        // to look between Initialize and ShowPanel call Make and take both steps themselves.
        GamePanel& hud = panel ? *panel : Make();
        hud.Initialize(nullptr);
        hud.ShowPanel(true);
        return hud;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // The tick comes before the engine step, so whatever the panel decides in a frame is
            // carried out by the engine in that same frame. A panel must have been made first.
            panel->Tick();
            engine.Step();
        }
    }

    // Paths start below the panel's root, and the part must exist, as a wrong path is not checked.
    engine::SceneObject& Part(const std::string& path) const { return panel->GetTransform().Find(path)->GetSceneObject(); }
    bool On(const std::string& path) const { return Part(path).ActiveSelf(); }
    bool Press(const std::string& path) const { return Part(path).GetComponent<engine::Button>()->Click(); }
    // Puts a button the HUD turned off back in reach of a finger, to see what its press does.
    void Reveal(const std::string& path) const
    {
        Part(path).SetActive(true);
        // Setting the object active is not enough, since the widget also controls whether the
        // button accepts presses. After this, a press without effect means that its handler is
        // gone and not that the button refused it.
        Part(path).GetComponent<UI::ButtonWidget>()->ShowWidget(nullptr, true);
    }
    void SetFollowers(std::initializer_list<bool> active) const
    {
        int i = 0;
        // Position in the list is the number in the name: true, false, true switches Enemy0 on,
        // Enemy1 off and Enemy2 on.
        for (bool on : active) cameras->GetTransform().Find("Silhouettes/Enemy" + std::to_string(i++))->GetSceneObject().SetActive(on);
    }
    std::vector<bool> Pictures(int count) const
    {
        std::vector<bool> shown;
        for (int i = 0; i < count; ++i) shown.push_back(On("Previews/Enemy" + std::to_string(i)));
        return shown;
    }
    // The current fight, offering the worn set of slot 0.
    CustomLevelInfo& FightLevel()
    {
        LevelWeaponSetItem offer;
        Level().LevelWeaponSetItems() = {offer};
        return Level();
    }
    void MakeCurrent(AbstractCustomLevelInfo* controller) { gameData->AbstractCustomLevelInfo = controller; }
    BonusLevelInfo* NewBonusLevel() { return engine::SceneObject::Create("Bonus")->AddComponent<BonusLevelInfo>(); }

    std::shared_ptr<engine::Template> hudTemplate;
    std::vector<engine::AssetHandle<engine::Template>> held;
    engine::SceneObject* cameras = nullptr;
    // The container is given the addresses of these three services, so they must outlive the HUD.
    // That is why the destructor clears the scenes first.
    Orvex::GameCore::GameCoreConfig coreConfig;
    Orvex::GameCore::StateManagerProxy hub;
    UI::ZonesConfig zones;
    GamePanel* panel = nullptr;
    int pushes = 0;
};

TEST_F(GamePanelTest, AFightGoesFromTheRowThroughThePoseToTheStart)
{
    FightLevel();
    std::vector<std::string> picked;
    GamePanel& hud = Open();
    hud.EventWeaponSetSelected.Add([&](const WeaponSetShopItemConfig& config) { picked.push_back(config.Id); });
    EXPECT_FALSE(On("StartButton"));
    EXPECT_FALSE(On("ContinueButton"));

    // The middle camera is off before the row is shown, so its picture should stay off while its
    // neighbours come on. This rules out simply showing the first two.
    SetFollowers({true, false, true});
    hud.ShowWeaponsWidget();
    Frames(2);
    EXPECT_THAT(Pictures(3), ElementsAre(true, false, true)) << "an inactive camera's picture stays off";
    EXPECT_FALSE(On("Previews/DamagingObjects"));
    // Showing the row is not a start. The count stays 0 until the start button is pressed, even
    // after a set has been picked.
    EXPECT_EQ(pushes, 0);

    ASSERT_TRUE(Press("WeaponsWidget/WeaponButton0"));
    Frames(2);
    EXPECT_THAT(picked, ElementsAre("WeaponSetShopItemConfig_Sword"));
    EXPECT_TRUE(On("StartButton"));
    EXPECT_TRUE(Part("Markers").GetComponent<DummyView>()->IsShowed().Value());

    ASSERT_TRUE(Press("StartButton"));
    // One press does the whole handover: it fires the signal and takes away the button, the pose
    // markers and the enemy pictures without another frame.
    EXPECT_EQ(pushes, 1);
    EXPECT_FALSE(On("StartButton"));
    EXPECT_FALSE(Part("Markers").GetComponent<DummyView>()->IsShowed().Value());
    EXPECT_FALSE(Part("Previews/Enemy0").GetComponent<SilhouetteWidget>()->IsShowed().Value());
}

TEST_F(GamePanelTest, ASecondPickWhileTheRowClosesIsReportedOnce)
{
    Level();
    int picks = 0;
    GamePanel& hud = Open();
    hud.EventWeaponSetSelected.Add([&](const WeaponSetShopItemConfig&) { ++picks; });
    hud.ShowWeaponsWidget();
    WeaponSetShopItemConfig config;
    auto* row = Part("WeaponsWidget").GetComponent<UI::WeaponsWidget>();
    // Raised directly on the row, because its buttons might refuse a second press themselves. The
    // two calls have no frame between them, so the HUD has to drop the second by its own state.
    row->EventWeaponSelected.Raise(config);
    row->EventWeaponSelected.Raise(config);
    EXPECT_EQ(picks, 1);
}

// Pictures and preview cameras pair up to the shorter list; the three shipped cameras are live.
TEST_F(GamePanelTest, PicturesPairWithTheFirstPreviewCamerasOnly)
{
    const struct {
        int pictures;
        // With three cameras, two pictures both come on and the third camera goes unused. Of four
        // pictures, the last has no camera and must stay off without disturbing the first three.
        std::vector<bool> shown;
    } cases[] = {{2, {true, true}}, {4, {true, true, true, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pictures);
        Make([&](nlohmann::ordered_json& json) {
            // Component 1 and child 1 are positions in the shipped file: the panel's own component
            // and the node that holds the pictures. The widget list and the child objects are
            // separate, and both must grow together.
            auto& list = json["components"][1]["m_enemySilhouetteWidgets"];
            auto& previews = json["children"][1]["children"];
            while (static_cast<int>(list.size()) > c.pictures) list.erase(list.size() - 1);
            while (static_cast<int>(list.size()) < c.pictures) {
                const std::string name = "Enemy" + std::to_string(list.size());
                // The new picture is a copy of the first one, so its image reference has to be
                // pointed at the copy, or both would draw into Enemy0. With three in the list, the
                // copy is named Enemy3 and goes in at index 3, right after the others.
                auto extra = previews[0];
                extra["name"] = name;
                extra["components"][2]["m_rawImage"]["component"] = "GamePanel/Previews/" + name;
                previews.insert(previews.begin() + static_cast<std::ptrdiff_t>(list.size()), extra);
                list.push_back({{"component", "GamePanel/Previews/" + name}});
            }
        });
        Level();
        Open();
        // Every camera is on, so only the pairing can keep a picture dark.
        SetFollowers({true, true, true});
        panel->ShowWeaponsWidget();
        EXPECT_EQ(Pictures(c.pictures), c.shown);
        // Each case needs a fresh HUD on the same engine, so the old one is closed in the reverse
        // order of Open and destroyed, and a step is run before the next Make replaces its
        // template.
        panel->HidePanel(true);
        panel->DeInitialize();
        engine::Destroy(&panel->GetSceneObject());
        engine.Step();
        panel = nullptr;
    }
}

TEST_F(GamePanelTest, ABonusLevelStartsWithoutTheStartButton)
{
    // The controller is current before the HUD is made, so Initialize already finds a bonus level
    // and can start it.
    MakeCurrent(NewBonusLevel());
    GamePanel& hud = Make();
    hud.Initialize(nullptr);
    EXPECT_EQ(pushes, 1) << "during Initialize, before the show";
    hud.ShowPanel(true);
    Frames(3);
    EXPECT_EQ(pushes, 1);
    EXPECT_FALSE(On("StartButton"));
    // The press itself succeeds once the button is back in reach, so the unchanged count shows
    // that nothing listens to it.
    Reveal("StartButton");
    ASSERT_TRUE(Press("StartButton"));
    EXPECT_EQ(pushes, 1) << "the start button has no click binding";
}

// One HUD stays open across the sub-levels of a level, so the start is decided for each
// controller as it becomes current, whichever came first.
TEST_F(GamePanelTest, TheStartIsDecidedForEachControllerAsItBecomesCurrent)
{
    GamePanel& hud = Open();
    Frames(2);
    EXPECT_EQ(pushes, 0) << "no controller yet";

    MakeCurrent(NewBonusLevel());
    // Three frames with the same controller must give a single push: the decision is made when the
    // controller changes, not on every tick.
    Frames(3);
    EXPECT_EQ(pushes, 1) << "a bonus level arriving after the HUD starts once";

    // Going back to a fight must restore the wait, so one frame passes without a push even though
    // the bonus level before it started by itself.
    MakeCurrent(&FightLevel());
    Frames(1);
    EXPECT_EQ(pushes, 1);
    hud.ShowWeaponsWidget();
    Frames(2);
    ASSERT_TRUE(Press("WeaponsWidget/WeaponButton0"));
    ASSERT_TRUE(Press("StartButton"));
    EXPECT_EQ(pushes, 2) << "a fight after it waits for the start button again";

    // This is a new controller object, so it counts as a change and starts again, bringing the
    // total to three: bonus, fight, bonus.
    MakeCurrent(NewBonusLevel());
    Frames(2);
    EXPECT_EQ(pushes, 3) << "a bonus sub-level after a fight starts too";
}

TEST_F(GamePanelTest, TheContinueButtonReportsOnlyWhileShown)
{
    Level();
    int continues = 0;
    GamePanel& hud = Open();
    hud.EventContinueBtnClicked.Add([&] { ++continues; });
    hud.ShowContinueButton();
    EXPECT_TRUE(On("ContinueButton"));
    ASSERT_TRUE(Press("ContinueButton"));
    EXPECT_EQ(continues, 1);
    hud.HideContinueButton();
    EXPECT_FALSE(On("ContinueButton"));
    // Hiding has to remove the click handler as well as the button. The press is accepted here,
    // yet the count stays at 1.
    Reveal("ContinueButton");
    ASSERT_TRUE(Press("ContinueButton"));
    EXPECT_EQ(continues, 1);
}

TEST_F(GamePanelTest, WallsShowTheMarkersOnlyWhileTheHudIsShown)
{
    MakeCurrent(NewBonusLevel());
    GamePanel& hud = Make();
    hud.Initialize(nullptr);
    hud.HidePanel(true); // never shown: nothing to unsubscribe
    // The wall signal is followed from this call on. The hide just before it checks that closing a
    // panel that was never shown does no harm to the later show.
    hud.ShowPanel(true);
    auto* markers = Part("Markers").GetComponent<DummyView>();
    bus->Fire("OnNearWall", true);
    EXPECT_TRUE(markers->IsShowed().Value());
    bus->Fire("OnNearWall", false);
    EXPECT_FALSE(markers->IsShowed().Value());
    hud.HidePanel(true);
    // The markers were already off before the hide, so if they came on now, a subscription would
    // have been left behind.
    bus->Fire("OnNearWall", true);
    EXPECT_FALSE(markers->IsShowed().Value());
}

TEST_F(GamePanelTest, ThePowerBarTakesATapOnlyWhileShownAndTheAnnouncerComesAndGoesWithTheFinalStage)
{
    std::vector<float> powers;
    bus->DeclareSignal<float>("CatapultPower");
    bus->Subscribe<float>("CatapultPower", [&](float ratio) { powers.push_back(ratio); });
    GamePanel& hud = Open();
    EXPECT_FALSE(Press("PowerBar/TapArea"));

    hud.ShowCatapultBar();
    // Gives the bar time to move off its starting value, so that the tapped ratio lies strictly
    // between 0 and 1.
    Frames(20);
    EXPECT_TRUE(Press("PowerBar/TapArea"));
    ASSERT_EQ(powers.size(), 1u);
    EXPECT_GT(powers[0], 0.0f);
    EXPECT_LT(powers[0], 1.0f);
    hud.HideCatapultBar();
    // A second show and hide without a tap checks that reopening the bar leaves no tap handler
    // active. The last press must be refused and the list must keep its single value.
    hud.ShowCatapultBar();
    hud.HideCatapultBar();
    EXPECT_FALSE(Press("PowerBar/TapArea"));
    EXPECT_EQ(powers.size(), 1u);

    const auto& announcer = *Part("Announcer").GetComponent<UI::CustomAnnouncerWidget>();
    hud.ShowAnnouncerWidget();
    EXPECT_TRUE(announcer.IsShowed().Value());
    hud.HideAnnouncerWidget();
    EXPECT_FALSE(announcer.IsShowed().Value());
}

} // namespace
} // namespace Game::testing
