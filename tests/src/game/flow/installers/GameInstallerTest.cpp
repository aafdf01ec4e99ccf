#include "GameTypes.h"
#include "game/flow/config/GameConfig.h"
#include "game/flow/installers/FightSignals.h"
#include "game/flow/installers/GameInstaller.h"
#include "tests/engine/assets/TestContent.h"

#include "framework/remoteconfig/RemoteConfig.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SignalBus.h"
#include "engine/log/LogCapture.h"

#include <gmock/gmock.h>

#include <cstdlib>

using engine::Log::Level;
using engine::testing::AssetId;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Stands in for the player's fighter: counts the instances that woke.
class TestFighter : public engine::Behaviour {
public:
    static inline int Awoken = 0;

protected:
    void Awake() override { ++Awoken; }
};

class GameInstallerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Pinfray::RegisterGameTypes();
        engine::ComponentRegistry::Global().Register<TestFighter, engine::Behaviour>("Tests.Installers.TestFighter", "Tests");
    }

    GameInstallerTest()
    {
        TestFighter::Awoken = 0;
        content.Add({1, "Fighters/Player", {}, "fighters/Player.json", "template"},
                   R"({"name": "Player", "children": [{"name": "Body", "components": [{"$type": "Tests.Installers.TestFighter, Tests"}]}]})")
            .Add({2, "Fighters/Empty", {}, "fighters/Empty.json", "template"}, R"({"name": "Empty"})")
            .Write("resources/ConfigsInstaller.json", R"({"$type": "Game.GameInstaller, Pinfray", "m_configs": [{"$type": "Game.GameConfig, Pinfray"}]})");
        setenv("PINFRAY_CONTENT_DIR", content.Root().c_str(), 1);
        engine.Extension<engine::AssetStore>();
        unsetenv("PINFRAY_CONTENT_DIR");
        container.Bind<engine::SignalBus>().AsSingle();
    }

    ~GameInstallerTest() override { engine.Scenes().DestroyAll(); }

    engine::testing::TestContent content;
    engine::LogCapture log;
    engine::Engine engine;
    engine::DiContainer container;
};

TEST_F(GameInstallerTest, BindsTheConfigsAndDeclaresTheFightSignals)
{
    auto installer = engine.Extension<engine::AssetStore>().LoadResource<Game::GameInstaller>("ConfigsInstaller");
    ASSERT_NE(installer, nullptr);
    container.Install(*installer);
    container.Start();

    auto* config = container.Resolve<Game::GameConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_THAT(container.ResolveAll<Orvex::Core::RemoteConfigs::RemoteConfig>(), ElementsAre(config));

    engine::SignalBus& bus = *container.Resolve<engine::SignalBus>();
    using namespace Game::FightSignals;
    EXPECT_TRUE(bus.Fire(OnPush, 0)) << "no level controller listens: nothing happens";
    std::vector<float> powers;
    bus.Subscribe<float>(CatapultPower, [&](float power) { powers.push_back(power); });
    EXPECT_TRUE(bus.Fire(CatapultPower, 0.5f));
    EXPECT_TRUE(bus.Fire(OnNearWall, true));
    EXPECT_TRUE(bus.Fire(OnReview, 0));
    EXPECT_TRUE(bus.Fire(OnProjectionPromptLook, 0));
    EXPECT_TRUE(bus.Fire(PersonKilled, PersonKilledPayload{}));
    EXPECT_TRUE(bus.Fire(OnSelected, OnSelectedPayload{}));
    EXPECT_TRUE(bus.Fire(Game::DummySignalData{}));
    EXPECT_THAT(powers, ElementsAre(0.5f));
    EXPECT_THAT(log.Messages(Level::Error), IsEmpty());
}

TEST_F(GameInstallerTest, TheFighterIsBoundOnceItsTemplateArrivesMadeAtOnce)
{
    container.Start();
    Game::GameInstaller::BindLoadedTemplateComponent<TestFighter>(container, engine::AssetReference(AssetId(1)));
    EXPECT_FALSE(container.HasBinding<TestFighter>()) << "the template loads on a later frame";
    engine.Step();

    ASSERT_TRUE(container.HasBinding<TestFighter>());
    EXPECT_EQ(TestFighter::Awoken, 1) << "made when bound, not on first use";
    TestFighter* fighter = container.Resolve<TestFighter>();
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(container.Resolve<TestFighter>(), fighter);
    EXPECT_EQ(TestFighter::Awoken, 1);
    engine.StepFrames(2);
    EXPECT_EQ(container.Resolve<TestFighter>(), fighter) << "kept alive across frames";
}

TEST_F(GameInstallerTest, ATemplateWithoutTheComponentBindsNothing)
{
    container.Start();
    Game::GameInstaller::BindLoadedTemplateComponent<TestFighter>(container, engine::AssetReference(AssetId(2)));
    engine.Step();
    EXPECT_FALSE(container.HasBinding<TestFighter>());
    EXPECT_THAT(log.Messages(Level::Error), ElementsAre(HasSubstr("gave no component")));
}

} // namespace
