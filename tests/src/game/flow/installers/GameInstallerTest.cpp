/*
 * Checks the game's installer from loading its resource to the fighter bound from a template. The
 * fixture writes a small content folder, points the asset store at it, and binds the signal bus
 * and data models the installer relies on. One test installs the configs, fires the fight signals
 * and looks for the default skin granted at container start. The others bind a component from a
 * template that arrives on a later frame, with and without that component in it.
 */
#include "../../../modules/model/ModelContainer.h"

#include "GameTypes.h"
#include "features/shop/configs/ShopItems.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/config/GameConfig.h"
#include "game/flow/installers/FightSignals.h"
#include "game/flow/installers/GameInstaller.h"
#include "tests/engine/assets/TestContent.h"

#include "framework/remoteconfig/RemoteConfig.h"
#include "modules/model/user/User.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SignalBus.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"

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
    // Shared by all instances, so the fixture's constructor sets it back to zero before each test.
    static inline int Awoken = 0;

protected:
    void Awake() override { ++Awoken; }
};

class GameInstallerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Pinfray::RegisterGameTypes();
        // The name and the module "Tests" together form the "$type" used in the template below;
        // without this the template could not create the component.
        engine::ComponentRegistry::Global().Register<TestFighter, engine::Behaviour>("Tests.Installers.TestFighter", "Tests");
    }

    GameInstallerTest()
    {
        TestFighter::Awoken = 0;
        // The component sits on the child "Body", not on the root, so binding has to search below
        // the root. Asset 2 has no component at all and serves the failure case.
        content.Add({1, "Fighters/Player", {}, "fighters/Player.json", "template"},
                   R"({"name": "Player", "children": [{"name": "Body", "components": [{"$type": "Tests.Installers.TestFighter, Tests"}]}]})")
            .Add({2, "Fighters/Empty", {}, "fighters/Empty.json", "template"}, R"({"name": "Empty"})")
            .Write("resources/ConfigsInstaller.json", R"({"$type": "Game.GameInstaller, Pinfray", "m_configs": [{"$type": "Game.GameConfig, Pinfray"},
                {"$type": "Orvex.Modules.Rewards.RewardsResourcesManager, Pinfray", "m_rewardsResourcesConfigs": [{"m_rewardsResourcesGroups": [
                    {"m_rewardResourcesDatas": [{"m_rewardConfig": {"$type": "Game.PersonSkinShopItemConfig, Pinfray", "Id": "Skin", "IsDefault": true}}]}]}]}]})");
        // The variable is set just for the first request of the asset store and removed right
        // after, so that it does not reach other tests in the same process.
        setenv("PINFRAY_CONTENT_DIR", content.Root().c_str(), 1);
        engine.Extension<engine::AssetStore>();
        unsetenv("PINFRAY_CONTENT_DIR");
        // The installer declares its signals on this bus and grants items to this user, so all
        // three bindings come before any install.
        container.Bind<engine::SignalBus>().AsSingle();
        model_testing::Common::DataModel<>::BindData<Modules::Core::Modules::Scripts::Model::User::User>(container);
        model_testing::Common::DataModel<>::BindData<Modules::Core::Modules::Scripts::Model::GameData::GameDataModel>(container);
    }

    // Runs before the members are destroyed, so scene objects go while the container, the store
    // and the log still exist.
    ~GameInstallerTest() override { engine.Scenes().DestroyAll(); }

    // Declared ahead of the engine and therefore destroyed after it, so the content folder is
    // there for as long as the asset store.
    engine::testing::TestContent content;
    engine::LogCapture log;
    engine::Engine engine;
    engine::MemoryKeyValueStore store;
    model_testing::ModelContainer models{store};
    // A reference into `models`, so it has to stay declared after it.
    engine::DiContainer& container = models.container;
};

TEST_F(GameInstallerTest, BindsTheConfigsAndDeclaresTheFightSignals)
{
    auto installer = engine.Extension<engine::AssetStore>().LoadResource<Game::GameInstaller>("ConfigsInstaller");
    ASSERT_NE(installer, nullptr);
    // Install comes before Start because the default items are granted during the start, from the
    // configs bound here.
    container.Install(*installer);
    container.Start();

    auto* config = container.Resolve<Game::GameConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_THAT(container.ResolveAll<Orvex::Core::RemoteConfigs::RemoteConfig>(), ElementsAre(config));

    engine::SignalBus& bus = *container.Resolve<engine::SignalBus>();
    using namespace Game::FightSignals;
    // Fire returns true for a declared signal even with no subscriber, so these calls check the
    // declarations and their payload types.
    EXPECT_TRUE(bus.Fire(OnPush, 0)) << "no level controller listens: nothing happens";
    std::vector<float> powers;
    // Subscribed only to this signal: exactly one 0.5 in `powers` shows that the other calls do
    // not reach it.
    bus.Subscribe<float>(CatapultPower, [&](float power) { powers.push_back(power); });
    EXPECT_TRUE(bus.Fire(CatapultPower, 0.5f));
    EXPECT_TRUE(bus.Fire(OnNearWall, true));
    EXPECT_TRUE(bus.Fire(OnReview, 0));
    EXPECT_TRUE(bus.Fire(OnProjectionPromptLook, 0));
    EXPECT_TRUE(bus.Fire(PersonKilled, PersonKilledPayload{}));
    EXPECT_TRUE(bus.Fire(OnSelected, OnSelectedPayload{}));
    EXPECT_TRUE(bus.Fire(Game::DummySignalData{}));
    EXPECT_THAT(powers, ElementsAre(0.5f));

    // The default items were granted as the container started.
    auto* user = container.Resolve<Modules::Core::Modules::Scripts::Model::User::User>();
    // The skin is marked IsDefault in the installer's JSON; nothing in the test grants or equips
    // it by hand.
    const auto skin = user->GetEquippedItem<Game::PersonSkinItem>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->Id(), "Skin");
    EXPECT_THAT(log.Messages(Level::Error), IsEmpty());
}

TEST_F(GameInstallerTest, TheFighterIsBoundOnceItsTemplateArrivesMadeAtOnce)
{
    container.Start();
    // The container has already started, so the binding is added to a running container once the
    // template is there.
    Game::GameInstaller::BindLoadedTemplateComponent<TestFighter>(container, engine::AssetReference(AssetId(1)));
    EXPECT_FALSE(container.HasBinding<TestFighter>()) << "the template loads on a later frame";
    engine.Step();

    ASSERT_TRUE(container.HasBinding<TestFighter>());
    EXPECT_EQ(TestFighter::Awoken, 1) << "made when bound, not on first use";
    TestFighter* fighter = container.Resolve<TestFighter>();
    ASSERT_NE(fighter, nullptr);
    // Resolving again gives the same instance and wakes no second one, so the fighter is a single
    // shared object.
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
    // Exactly one error is expected: the failure is reported once and nothing else goes wrong
    // beside it.
    EXPECT_THAT(log.Messages(Level::Error), ElementsAre(HasSubstr("gave no component")));
}

} // namespace
