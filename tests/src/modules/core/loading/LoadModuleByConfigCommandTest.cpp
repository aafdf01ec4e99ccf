/*
 * Checks how the command for one loading config decides what to load: a module template, a list of
 * scenes, or nothing. The fixture registers three templates, boots the real modules controller
 * with the configs of the test, and Load runs the command for one of them by its place in the
 * list. Results are read from the controller's registry, from the loaded scenes and from the
 * frames in which those scenes arrived.
 */
#include "tests/src/modules/core/ModulesFixture.h"

#include "modules/core/loading/LoadModuleByConfigCommand.h"

#include <gmock/gmock.h>

using namespace Orvex::Modules::Core;
using namespace Orvex::Modules::Core::testing;
using Orvex::Modules::Core::Loading::LoadModuleByConfigCommand;
using engine::Log::Level;
using engine::testing::AssetId;
using ::testing::ElementsAre;

namespace {

class LoadModuleByConfigCommandTest : public ModulesFixture {
protected:
    LoadModuleByConfigCommandTest()
    {
        const auto none = nlohmann::ordered_json::array();
        AddModule(1, ModuleTemplate("Tests.Modules.TestModule, Tests", none));
        AddModule(2, ModuleTemplate("Tests.Modules.TestArgsModule, Tests", none));
        AddModule(3, ModuleTemplate("Tests.Modules.SlowModule, Tests", none));
    }

    // Boots with the configs and a build list of the boot scene and two module scenes.
    void BootWithScenes(const std::vector<nlohmann::ordered_json>& configs)
    {
        // Comes first because it creates the container, which the scene builders below dereference
        // when their scene loads.
        BootModules(configs);
        const auto none = nlohmann::ordered_json::array();
        engine.Scenes().SetBuildList({Scene("Boot"), Scene("SceneA", ModuleTemplate("Tests.Modules.TestModule, Tests", none)),
            Scene("SceneB", ModuleTemplate("Tests.Modules.TestArgsModule, Tests", none))});
        engine.Scenes().LoadScene(0);
        // Added after the boot scene has loaded, so the events and loadedAt hold just the scenes
        // loaded later.
        engine.Scenes().SceneLoaded.Add([this](engine::Scene& scene, engine::LoadSceneMode) {
            Note("loaded " + scene.Name());
            loadedAt.push_back(Frame());
        });
    }

    // Runs the command of the config at that place; its result, or nullopt when it never completed.
    std::optional<bool> Load(std::size_t config, bool onStart, bool* completedInExecute = nullptr)
    {
        auto command = container->Resolve<LoadModuleByConfigCommand::Factory>()->Create(loaderConfigs->Configs().at(config).get(), onStart);
        std::optional<bool> result;
        command->AddCompleted([&result](Orvex::Core::Commands::ICommand&, bool success) { result = success; });
        command->Execute();
        // Taken before any frame is stepped, which separates a command that finished at once from
        // one that needed the engine to run.
        if (completedInExecute) *completedInExecute = result.has_value();
        engine.StepUntil([&] { return result.has_value(); }, 30);
        // Runs ten more frames, so anything the load left under way has ended before the test
        // looks at the registry.
        Settle();
        return result;
    }

    // The frame of each scene load, in the order of arrival; Order() drops the frames, so they are
    // kept here as well.
    std::vector<std::int64_t> loadedAt;
};

TEST_F(LoadModuleByConfigCommandTest, AtStartOnlyModulesMarkedToLoadOnStartLoad)
{
    BootModules({Config("TestModule", Mode::LoadOnStart, AssetId(1)), Config("TestArgsModule", Mode::UnloadOnHide, AssetId(2)),
        Config("SlowModule", Mode::UnloadOnHide, AssetId(3))});
    struct Case {
        std::size_t config;
        bool onStart;
        bool loads;
    };
    // The same mode gives both answers: at start, config 1 (UnloadOnHide) is passed over, while
    // config 2, also UnloadOnHide, loads because onStart is false.
    for (const Case c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, true}}) {
        const std::string name = loaderConfigs->Configs().at(c.config)->Name();
        SCOPED_TRACE(name);
        bool completedInExecute = false;
        // A config that is passed over counts as a success too. It completes inside Execute with
        // nothing registered, while a real load needs at least one frame.
        EXPECT_EQ(Load(c.config, c.onStart, &completedInExecute), true);
        EXPECT_EQ(completedInExecute, !c.loads);
        EXPECT_EQ(Registered(name) != nullptr, c.loads);
    }
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

TEST_F(LoadModuleByConfigCommandTest, AValidTemplateIsLoadedAndTheSceneListIgnored)
{
    // The config names both a template and a scene that would build the same module, so the
    // registry alone could not tell which was used.
    BootWithScenes({Config("TestModule", Mode::UnloadOnHide, AssetId(1), {"SceneA"})});
    EXPECT_EQ(Load(0, false), true);
    EXPECT_NE(Registered("TestModule"), nullptr);
    // SceneA is in the build list and could have loaded, so its absence shows that it was not
    // asked for.
    EXPECT_EQ(engine.Scenes().GetSceneByName("SceneA"), nullptr);
}

TEST_F(LoadModuleByConfigCommandTest, ScenesLoadOneAfterAnotherInListOrder)
{
    // The list runs against the build order, SceneB before SceneA, so the order found can come
    // only from the config.
    BootWithScenes({Config("TestArgsModule", Mode::UnloadOnHide, {}, {"SceneB", "SceneA"})});
    EXPECT_EQ(Load(0, false), true);
    EXPECT_THAT(Order(), ElementsAre("loaded SceneB", "loaded SceneA"));
    // The second load is asked for only once the first is done.
    ASSERT_EQ(loadedAt.size(), 2u);
    // Strictly less: loads started together could end in the same frame.
    EXPECT_LT(loadedAt[0], loadedAt[1]);
    EXPECT_NE(Registered("TestArgsModule"), nullptr);
    EXPECT_NE(Registered("TestModule"), nullptr);
}

TEST_F(LoadModuleByConfigCommandTest, AConfigWithNeitherTemplateNorScenesLoadsNothingAndItsShowFails)
{
    BootModules({Config("TestModule", Mode::UnloadOnHide)});
    // Having nothing to load is a success for the command; the missing module comes to light only
    // when it is shown.
    EXPECT_EQ(Load(0, false), true);
    EXPECT_EQ(modules->Container().ModuleContainersCount(), 0);

    EXPECT_EQ(Finish(modules->TryShowModule("TestModule")), false);
    EXPECT_TRUE(log.Contains(Level::Error, "Orvex.Modules.Core.Module 'TestModule' not found"));
}

} // namespace
