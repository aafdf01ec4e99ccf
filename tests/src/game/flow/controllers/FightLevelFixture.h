/*
 * Builds a whole fight level in code, with floor, player, services, run points, bots and cameras,
 * around a controller that records the outcomes it is given. The fixture's constructor binds the
 * hub, configs and session in the container first, because the level made later is injected from
 * it. A test then calls MakeLevel, Start and EnterSubLevelStart, or lets RunIntoTheFight do the
 * last two and press start. Outcomes can be read at two points: the level's results hold what the
 * controller decided, and the fixture's reports hold what reached the hub.
 */
#pragma once

#include "../../fighters/FighterFixture.h"

#include "game/cameras/CameraStatesManager.h"
#include "game/fighters/movement/PersonConfig.h"
#include "game/fighters/posing/DummyManager.h"
#include "game/flow/StateManagerProxy.h"
#include "game/flow/controllers/CustomLevelInfo.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/session/MainDataModel.h"
#include "game/flow/session/SessionArgs.h"
#include "game/flow/states/SubLevelStartState.h"
#include "game/ui/GamePanel.h"

#include "framework/ui/UIManager.h"
#include "modules/model/user/User.h"

#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsSettings.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace controller_testing {

using namespace fighter_testing;

// The main game's fight controller with a HUD the test holds, noting every outcome it is given.
class TestCustomLevel : public Game::CustomLevelInfo {
public:
    // Not owned; MakeLevel points it at the fixture's HUD. While it is null the panel also counts
    // as not shown.
    Game::UI::GamePanel* hud = nullptr;
    // Set to false to act out a HUD that exists but is not on screen: GetGamePanel still returns
    // it, while IsGamePanelShown says no.
    bool hudShown = true;
    // "ShowLevelResult(true, 1, 3, [you])" for each first outcome, with the game time it came at.
    std::vector<std::string> results;
    // In seconds of engine time; it stays at -1 until the first outcome.
    float resultTime = -1.0f;

    // Fills protected members of the base class that a test cannot reach from outside. MakeLevel
    // calls it before the injection and before Start.
    void SetPoints(engine::Transform* spawn, engine::Transform* end, engine::Transform* enemyEnd, Game::CameraStatesManager* cameras)
    {
        m_playerSpawnPoint = spawn;
        m_playerEndPoint = end;
        m_enemyEndPoint = enemyEnd;
        m_cameraStatesManager = cameras;
    }
    // Optional. It belongs between MakeLevel and Start, because the end points are raised and the
    // fighters take their angle while the level initialises.
    void SetPlatforms(engine::Transform* player, engine::Transform* enemy)
    {
        m_playerPlatform = player;
        m_enemyPlatform = enemy;
    }
    engine::Transform* PlayerEndPoint() const { return m_playerEndPoint.Get(); }
    // The defeat panel's restart offer, taken.
    void RestartFinal() { OnRestartFinal(); }
    engine::Transform* EnemyEndPoint() const { return m_enemyEndPoint.Get(); }

protected:
    Game::UI::GamePanel* GetGamePanel() const override { return hud; }
    bool IsGamePanelShown() const override { return hud && hudShown; }
    void ShowLevelResult(bool isWin, float delay1, float delay2, Persons persons) override
    {
        // Must be read before the base call below, so that it still tells whether an outcome came
        // earlier. When the last bot dies and then the player, only the win is recorded.
        if (!m_hasResult) {
            std::vector<std::string> names;
            // The player is recognised by the nickname "you"; other persons go by their scene
            // object's name, such as the "Bot0" that MakeLevel gives, and an empty reference
            // becomes "none".
            for (const auto& person : persons) names.push_back(person ? person->Nickname() == "you" ? "you" : person->GetSceneObject().Name() : "none");
            results.push_back(fmt::format("ShowLevelResult({}, {}, {}, [{}])", isWin, delay1, delay2, fmt::join(names, ", ")));
            resultTime = static_cast<float>(engine::Engine::Current().Time().Elapsed());
        }
        // The names are collected above because the list is moved away here. The base still runs
        // for repeated outcomes, so the recording does not change what the level does.
        CustomLevelInfo::ShowLevelResult(isWin, delay1, delay2, std::move(persons));
    }
};

// The shipped configs, player and bot templates and level cameras, with the services a fight
// level takes: the hub, a profile, the session, a pose-handle manager, a UI manager that shows
// nothing (the test holds the HUD) and a two-sub-level catalogue level.
class FightLevelTest : public FighterTest {
protected:
    // Start sets this step before the level initialises, and tests expect it back once slow motion
    // is over.
    static constexpr float PhysicsStep = 0.02f;

    FightLevelTest()
    {
        engine.Extension<engine::AssetStore>().LoadResource<engine::PhysicsSettings>(engine::PhysicsSettings::ResourceName)->ApplyTo(engine);
        engine::SceneObject* floor = engine::SceneObject::Create("Floor");
        // A box 1 high centred at -0.5 has its top at y = 0, the height of the run points; 40
        // wide, it covers x from -20 to 20.
        floor->GetTransform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
        // The player may not be in the container yet, so the engine is stepped until it can be
        // resolved, for at most 10 frames.
        EXPECT_TRUE(engine.StepUntil([&] { return container.TryResolve<Game::Player>() != nullptr; }, 10));
        player = container.TryResolve<Game::Player>();

        std::string error;
        // One level with two sub-levels: index 0 has another one after it and index 1 is the last,
        // which decides whether a win waits for the continue button.
        EXPECT_TRUE(engine::JsonRecord::FromJson(
            {{"m_levelsConfig", {{"Levels", {{{"level_id", "L1"}, {"repeat_level", true}, {"sublevel_ids", {"fight_a", "fight_b"}}}}}}}},
            coreConfig, error))
            << error;
        // One hub stands behind three types, so a report made through any of them raises the
        // events listened to below.
        container.Bind<Orvex::GameCore::StateManagerProxy, Orvex::GameCore::ILevelResult, Orvex::GameCore::IGameState>().FromInstance(&hub);
        container.Bind<Orvex::GameCore::GameCoreConfig>().FromInstance(&coreConfig);
        container.Bind<User>().FromInstance(&user);
        container.Bind<Orvex::GameCore::Main::DataModel>().FromInstance(&session);
        dummyManager = engine::SceneObject::Create("DummyManager")->AddComponent<Game::DummyManager>();
        // A component added by hand has not been through the container, so it is injected here,
        // before it is bound for others to use.
        container.Inject(*dummyManager);
        container.Bind<Game::DummyManager>().FromInstance(dummyManager);
        container.Bind<Orvex::Core::UI::UIManager>().FromInstance(engine::SceneObject::Create("UI")->AddComponent<Orvex::Core::UI::UIManager>());
        signals->DeclareSignal<std::shared_ptr<Orvex::GameCore::SessionArgs>>();
        hud = engine::SceneObject::Create("Hud")->AddComponent<Game::UI::GamePanel>();
        // Both kinds of report go into one list in the order they arrive, so a test can check
        // their sequence as well as their number.
        hub.OnLevelCompleteEvent().Add([this] { Report("OnLevelComplete"); });
        hub.OnLevelFailEvent().Add([this] { Report("OnLevelFail"); });
    }

    using User = ::Modules::Core::Modules::Scripts::Model::User::User;

    // A flat level: the player spawns at x = -4 and runs to x = 4; the bots stand in a holder at
    // x = 2, each 2 units right of the one before, and run to x = -4.
    TestCustomLevel* MakeLevel(int bots)
    {
        engine::SceneObject* root = engine::SceneObject::Create("Level");
        auto* level = root->AddComponent<TestCustomLevel>();
        auto point = [&](const char* name, const glm::vec3& position) {
            engine::SceneObject* object = engine::SceneObject::Create(name);
            object->GetTransform().SetParent(&root->GetTransform());
            // Set after the parent, so the value is a world position and not an offset that the
            // parenting could change.
            object->GetTransform().SetPosition(position);
            return &object->GetTransform();
        };
        engine::Transform* spawn = point("PlayerSpawn", {-4, 0, 0});
        engine::Transform* end = point("PlayerEnd", {4, 0, 0});
        engine::Transform* enemyEnd = point("EnemyEnd", {-4, 0, 0});
        engine::Transform* holder = point("Enemies", {2, 0, 0});
        for (int i = 0; i < bots; ++i) {
            // Instantiated through the container, so that the bot's components receive their
            // dependencies as they are created.
            engine::SceneObject* bot = LoadTemplate(BotId)->Instantiate(container);
            bot->SetName(fmt::format("Bot{}", i));
            bot->GetTransform().SetParent(holder);
            // Relative to the holder at x = 2, so Bot0 stands at x = 2 and Bot1 at x = 4.
            bot->GetTransform().SetLocalPosition({2.0f * static_cast<float>(i), 0, 0});
        }
        // Replaces the pointer from an earlier call, so CameraState follows the level made last.
        cameras = LoadTemplate("25348ce8a921ae55516b2cc9bc8c72f0")->Instantiate(container);
        cameras->GetTransform().SetParent(&root->GetTransform());
        level->SetPoints(spawn, end, enemyEnd, cameras->GetComponent<Game::CameraStatesManager>());
        level->hud = hud;
        // The cast names the base type as the one to inject; the test subclass has no dependencies
        // of its own.
        container.Inject(static_cast<Game::FightLevelInfo&>(*level));
        return level;
    }

    // Initialises the level as the loader does, with the physics step the fight starts from.
    void Start(TestCustomLevel& level)
    {
        // Has to come before Initialize: the level gives back the step it found, so a step set
        // afterwards would not be the one restored.
        engine.Time().SetFixedStep(PhysicsStep);
        level.Initialize(nullptr);
    }

    // Tells the hub directly that the state was entered, with no animator graph. This sets the
    // fighters' moves going, and tests call it before Start as well as after.
    void EnterSubLevelStart() { hub.OnStateEnter(subLevelStart); }

    // The unarmed player in the shipped skin, through the pose phases to the press of start.
    void RunIntoTheFight(TestCustomLevel& level)
    {
        Start(level);
        player->ChangeSkin(SkinConfigId);
        EnterSubLevelStart();
        // Waits for the camera and for the player's body, because the press below should find both
        // ready. A timeout returns from this function without the press, and the calling test goes
        // on to its own wait.
        ASSERT_TRUE(engine.StepUntil([&] { return CameraState() == "user_pose" && player->GetPersonMesh(); }, 900));
        signals->Fire(Game::FightSignals::OnPush, 0);
    }

    // The camera state the level's camera graph is in.
    std::string CameraState() const
    {
        // Uses the cameras of the last MakeLevel, so a level must have been made first. States
        // outside the list of names are reported as "other".
        const engine::Animator* animator = cameras->GetComponentInChildren<engine::Animator>(true);
        for (const char* name : {"menu", "user_pose", "enemy_pose", "run_animation", "run_pose", "result"})
            if (animator->GetCurrentStateInfo(0).IsName(name)) return name;
        return "other";
    }

    float Now() { return static_cast<float>(engine.Time().Elapsed()); }
    // Adding a half before the cut rounds to the nearest frame: a span worth 2.6 frames gives 3,
    // and one under half a frame gives none.
    void StepSeconds(float seconds) { engine.StepFrames(static_cast<int>(seconds / Step + 0.5f)); }
    // Signals the death without a hit or any physics, so a test can choose who dies and in which
    // order.
    void Kill(Game::PersonBase* person) { signals->Fire(Game::FightSignals::PersonKilled, Game::FightSignals::PersonKilledPayload{person}); }
    // The time is part of the text, as in "OnLevelComplete at 12.34", so tests match the beginning
    // or search for the name instead of comparing the whole string.
    void Report(const std::string& what) { reports.push_back(fmt::format("{} at {:.2f}", what, Now())); }

    Orvex::GameCore::StateManagerProxy hub;
    Orvex::GameCore::GameCoreConfig coreConfig;
    User user;
    Orvex::GameCore::Main::DataModel session;
    // Handed to the hub as the entered state; no animator owns it.
    Orvex::GameCore::SubLevelStartState subLevelStart;
    Game::DummyManager* dummyManager = nullptr;
    Game::UI::GamePanel* hud = nullptr;
    Game::Player* player = nullptr;
    // Null until MakeLevel runs.
    engine::SceneObject* cameras = nullptr;
    // Never cleared by the fixture, so it collects the reports of each level a test makes.
    std::vector<std::string> reports;
};

} // namespace controller_testing
