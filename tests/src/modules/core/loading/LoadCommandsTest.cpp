/*
 * Runs two loading commands on a live engine: one loads a scene by name, the other loads the
 * assets labelled 'Preload'. Each command comes from a factory bound in a container. Where the
 * result matters, an Outcome is attached before Execute, since a command may complete inside that
 * call. The tests then step the engine frame by frame so that asynchronous work can end, and check
 * when the result came, what it was and how often.
 */
#include "modules/core/loading/LoadSceneCommand.h"
#include "modules/core/loading/PreloadAssetsCommand.h"

#include "framework/assets/AssetsProvider.h"

#include "engine/context/ContainerSceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/assets/TestContent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace Orvex::Modules::Core::Loading;
using Orvex::Core::Commands::ICommand;

namespace {

// Remembers the outcome of a command.
struct Outcome {
    std::optional<bool> result;
    // Counts completions, because a second one with the same result would leave no trace in the
    // field above.
    int count = 0;
    // The listener holds a pointer to this Outcome, so the Outcome must stay in place for as long
    // as the command can still complete.
    void Watch(ICommand& command)
    {
        command.AddCompleted([this](ICommand&, bool success) {
            result = success;
            ++count;
        });
    }
};

class LoadSceneCommandTest : public ::testing::Test {
protected:
    LoadSceneCommandTest()
    {
        auto empty = [](engine::Scene&) {};
        // Boot has index 0 and is loaded next. "Nowhere" is left out of this list, which is what
        // makes its load fail.
        engine.Scenes().SetBuildList({{"Boot", empty}, {"Menu", empty}, {"Other", empty}});
        engine.Scenes().LoadScene(0);
        container.Bind<engine::ContainerSceneLoader>().AsSingle();
        container.Bind<LoadSceneCommand::Factory>().AsSingle();
    }

    std::shared_ptr<LoadSceneCommand> Make(const char* name)
    {
        return container.Resolve<LoadSceneCommand::Factory>()->Create(SceneLoadingSettings{engine::LoadSceneMode::Additive, name});
    }

    // Declared before the container, so it is destroyed after it.
    engine::Engine engine;
    engine::DiContainer container;
};

TEST_F(LoadSceneCommandTest, CompletesOnlyWhenItsOwnSceneHasLoaded)
{
    // Asked for ahead of the command, so a load that is not the command's own finishes while the
    // command is listening.
    auto other = engine.Scenes().LoadSceneAsync("Other");
    auto command = Make("Menu");
    Outcome outcome;
    outcome.Watch(*command);
    command->Execute();
    // Runs after the command's own listener: "Other" loads first and must leave it waiting.
    std::optional<bool> whenOtherLoaded{false};
    engine.Scenes().SceneLoaded.Add([&](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.Name() == "Other") whenOtherLoaded = outcome.result;
    });

    engine.StepUntil([&] { return outcome.result.has_value(); }, 5);

    EXPECT_TRUE(other->IsDone());
    EXPECT_EQ(whenOtherLoaded, std::nullopt);
    EXPECT_EQ(outcome.result, true);
    EXPECT_EQ(outcome.count, 1);
    ASSERT_NE(engine.Scenes().GetSceneByName("Menu"), nullptr);
    EXPECT_TRUE(engine.Scenes().GetSceneByName("Menu")->IsLoaded());

    // Later loads complete it no more.
    engine.Scenes().LoadSceneAsync("Menu");
    // Gives the second "Menu" load time to finish; a command still listening would raise the count
    // to 2.
    engine.StepFrames(2);
    EXPECT_EQ(outcome.count, 1);
}

TEST_F(LoadSceneCommandTest, ASceneOutsideTheBuildListFails)
{
    engine::LogCapture log;
    auto command = Make("Nowhere");
    Outcome outcome;
    outcome.Watch(*command);
    command->Execute();
    // No frame has been stepped, so the failure must arrive inside Execute.
    EXPECT_EQ(outcome.result, false);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Scene 'Nowhere' is not in the build list"));
}

TEST_F(LoadSceneCommandTest, ADroppedCommandStopsListening)
{
    auto command = Make("Menu");
    command->Execute();
    // Drops the test's reference while the load is under way. The scene still arrives in the next
    // two frames, and a listener left behind would then run on a destroyed command.
    command.reset();
    engine.StepFrames(2);
    EXPECT_NE(engine.Scenes().GetSceneByName("Menu"), nullptr);
}

class PreloadAssetsCommandTest : public ::testing::Test {
protected:
    void UseContent()
    {
        // The variable is set just while the store is created, so a test must add its content
        // before it calls UseContent.
        setenv("PINFRAY_CONTENT_DIR", content.Root().c_str(), 1);
        engine.Extension<engine::AssetStore>();
        unsetenv("PINFRAY_CONTENT_DIR");
        container.Bind<Orvex::Core::Assets::AssetsProvider>().AsSingle();
        container.Bind<PreloadAssetsCommand::Factory>().AsSingle();
        command = container.Resolve<PreloadAssetsCommand::Factory>()->Create();
        outcome.Watch(*command);
    }

    engine::testing::TestContent content;
    engine::LogCapture log;
    engine::Engine engine;
    engine::DiContainer container;
    std::shared_ptr<PreloadAssetsCommand> command;
    Outcome outcome;
};

TEST_F(PreloadAssetsCommandTest, CompletesWhenThePreloadedAssetsHaveLoaded)
{
    content.Add({1, "Icons/Coin", {"Preload"}, "sprites/coin.json", "sprite"}, R"({"name": "coin", "width": 8, "height": 8})");
    UseContent();
    command->Execute();
    // Tests the optional for being empty: no result yet. A result of false would hold a value and
    // fail this check.
    EXPECT_FALSE(outcome.result);
    engine.Step();
    EXPECT_EQ(outcome.result, true);
}

TEST_F(PreloadAssetsCommandTest, NothingToPreloadCompletesInsideExecute)
{
    UseContent();
    command->Execute();
    EXPECT_EQ(outcome.result, true);
}

TEST_F(PreloadAssetsCommandTest, AFailedPreloadCompletesWithFailureOnce)
{
    content.Add({1, "Icons/Coin", {"Preload"}, "sprites/coin.json", "sprite"}, "not json");
    UseContent();
    command->Execute();
    // One frame is enough for the successful load above; the extra one lets a repeated completion
    // show in the count.
    engine.StepFrames(2);
    EXPECT_EQ(outcome.result, false);
    EXPECT_EQ(outcome.count, 1);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Preload of the assets labelled 'Preload' failed"));
}

} // namespace
