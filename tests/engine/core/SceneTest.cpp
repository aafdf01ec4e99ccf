/*
 * Checks how an engine loads, activates and unloads scenes, including the frame in which each
 * effect shows. The fixture registers two scenes, Boot at index 0 and Game at index 1, and writes
 * load events, unload events and behaviour calls into three string lists. LoadScene hands back its
 * scene at once, while the async calls queue work that the next Step carries out, so the tests
 * step the engine between a request and the checks on its result.
 */
#include "Recorder.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using engine::testing::Recorder;

namespace {

class SceneTest : public ::testing::Test {
protected:
    SceneTest()
    {
        engine.Scenes().SetBuildList({
            {"Boot", [](Scene&) { SceneObject::Create("boot object"); }},
            {"Game", [this](Scene&) {
                 auto* recorder = SceneObject::Create("game object")->AddComponent<Recorder>();
                 // Set after AddComponent has returned; that is early enough because Start, the
                 // first call journalled, runs later in the same frame.
                 recorder->journal = &journal;
             }},
        });
        engine.Scenes().SceneLoaded.Add([this](Scene& scene, LoadSceneMode) { loaded.push_back(scene.Name()); });
        engine.Scenes().SceneUnloaded.Add([this](Scene& scene) { unloaded.push_back(scene.Name()); });
    }

    std::vector<std::string> journal; // outlives the engine, whose teardown still records
    std::vector<std::string> loaded;
    std::vector<std::string> unloaded;
    Engine engine;
};

TEST_F(SceneTest, AdditiveLoadCompletesOnALaterFrameAndRaisesItsEventOnce)
{
    Scene* boot = engine.Scenes().LoadScene(0);
    ASSERT_NE(boot, nullptr);
    EXPECT_EQ(engine.Scenes().GetActiveScene(), boot);

    auto operation = engine.Scenes().LoadSceneAsync("Game");
    ASSERT_NE(operation, nullptr);
    bool completed = false;
    operation->OnCompleted([&] { completed = true; });
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(engine.Scenes().GetSceneByBuildIndex(1), nullptr);

    engine.Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(completed);
    Scene* game = engine.Scenes().GetSceneByBuildIndex(1);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsLoaded());
    EXPECT_EQ(game->RootObjects().front()->Name(), "game object");
    EXPECT_EQ(engine.Scenes().SceneCount(), 2);
    EXPECT_EQ(engine.Scenes().GetActiveScene(), boot);
    // The scene's behaviours start in the frame it loads.
    EXPECT_THAT(journal, ::testing::ElementsAre("r.Start", "r.Update", "r.LateUpdate"));

    // Three more frames would show a second event if the finished operation were left in the
    // queue.
    engine.StepFrames(3);
    EXPECT_THAT(loaded, ::testing::ElementsAre("Boot", "Game"));
}

TEST_F(SceneTest, UnloadDestroysTheScenesObjectsButNotTheKeptAliveOnes)
{
    Scene* boot = engine.Scenes().LoadScene(0);
    SceneObject* kept = boot->RootObjects().front();
    // Keeping a child alive carries its root along, which is why kept itself is later found in the
    // keep-alive scene.
    engine.KeepAlive(*SceneObject::Create("child", &kept->GetTransform()));
    auto* doomed = SceneObject::Create("doomed");
    // A raw pointer would dangle after the unload; the handle turns false instead.
    const Ref<SceneObject> doomedHandle(doomed);

    engine.Scenes().LoadSceneAsync(1);
    engine.Step();
    ASSERT_TRUE(engine.Scenes().SetActiveScene(*engine.Scenes().GetSceneByBuildIndex(1)));
    auto operation = engine.Scenes().UnloadSceneAsync(0);
    ASSERT_NE(operation, nullptr);
    // The unload is still queued here, so the object lives until the Step below.
    EXPECT_TRUE(doomedHandle);
    engine.Step();

    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(doomedHandle);
    EXPECT_EQ(engine.Scenes().GetSceneByBuildIndex(0), nullptr);
    EXPECT_EQ(kept->GetScene(), &engine.Scenes().KeepAliveScene());
    EXPECT_EQ(kept->Name(), "boot object");
    EXPECT_THAT(unloaded, ::testing::ElementsAre("Boot"));
    EXPECT_EQ(engine.Scenes().SceneCount(), 1);
}

TEST_F(SceneTest, UnloadingTheActiveSceneMakesAnotherActive)
{
    engine.Scenes().LoadScene(0);
    engine.Scenes().LoadSceneAsync(1);
    engine.Step();
    engine.Scenes().UnloadSceneAsync(0);
    engine.Step();
    EXPECT_EQ(engine.Scenes().GetActiveScene(), engine.Scenes().GetSceneByBuildIndex(1));
}

TEST_F(SceneTest, UnknownScenesAreReportedAndNothingIsQueued)
{
    LogCapture log;
    EXPECT_EQ(engine.Scenes().LoadSceneAsync(7), nullptr);
    EXPECT_EQ(engine.Scenes().LoadSceneAsync("Nowhere"), nullptr);
    // Index 1 is in the build list but not loaded, so this gives the other message and the build
    // list count below stays at 2.
    EXPECT_EQ(engine.Scenes().UnloadSceneAsync(1), nullptr);
    engine.Step();
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(log.Count(Log::Level::Error, "build list"), 2);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Scene with build index 1 is not loaded"));
}

TEST_F(SceneTest, NewObjectsGoToTheActiveScene)
{
    Scene* boot = engine.Scenes().LoadScene(0);
    engine.Scenes().LoadSceneAsync(1);
    engine.Step();
    Scene* game = engine.Scenes().GetSceneByBuildIndex(1);
    // Loading Game did not make it active, so this object still lands in Boot.
    EXPECT_EQ(SceneObject::Create("a")->GetScene(), boot);
    engine.Scenes().SetActiveScene(*game);
    EXPECT_EQ(SceneObject::Create("b")->GetScene(), game);
}

} // namespace
