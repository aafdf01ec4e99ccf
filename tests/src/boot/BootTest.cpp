#include "Application.h"
#include "framework/loading/CoreLoader.h"
#include "framework/loading/LoadingScreenController.h"
#include "framework/loading/SplashScreenController.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Orvex::Modules::Core::Loading;
using ::testing::ElementsAre;

namespace {

class BootTest : public ::testing::Test {
protected:
    template <class T>
    T* Find()
    {
        for (engine::SceneObject* root : engine.Scenes().KeepAliveScene().RootObjects())
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }

    engine::LogCapture log;
    engine::MemoryKeyValueStore store;
    engine::Engine engine;
    Pinfray::Application application{store};
};

TEST_F(BootTest, SplashThenLoadingBarThenTheGameScene)
{
    application.Boot();
    engine.Step();
    auto* splash = Find<SplashScreenController>();
    auto* loading = Find<LoadingScreenController>();
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(splash->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(loading->GetSceneObject().ActiveSelf());

    // The one-second splash clip plays at 1/2.5 speed.
    ASSERT_TRUE(engine.StepUntil([&] { return !splash->GetSceneObject().ActiveSelf(); }, 1000));
    EXPECT_NEAR(engine.Time().Elapsed(), 2.5, 0.1);
    EXPECT_TRUE(loading->GetSceneObject().ActiveSelf());

    // No waiters and no sub-loaders: 25, 55 and 100 % are all set within one frame.
    std::vector<float> targets;
    while (targets.empty() || targets.back() < 1.0f) {
        engine.Step();
        if (targets.empty() || targets.back() != loading->Progress()) targets.push_back(loading->Progress());
        ASSERT_LT(engine.Time().FrameCount(), 1000);
    }
    EXPECT_THAT(targets, ElementsAre(1.0f));

    ASSERT_TRUE(engine.StepUntil([&] { return !loading->GetSceneObject().ActiveSelf(); }, 100));
    EXPECT_EQ(engine.Scenes().GetSceneByBuildIndex(Pinfray::Application::BootSceneIndex), nullptr);
    ASSERT_NE(engine.Scenes().GetSceneByBuildIndex(Pinfray::Application::GameSceneIndex), nullptr);
    EXPECT_EQ(loading->GetTransform().Find("Percent")->GetComponent<engine::Text>()->GetText(), "100%");
    EXPECT_TRUE(log.Messages(engine::Log::Level::Error).empty());
}

TEST_F(BootTest, ASecondBootObjectDestroysItself)
{
    application.Boot();
    engine.StepFrames(2);
    auto* first = Find<CoreLoader>();
    ASSERT_NE(first, nullptr);
    engine.Scenes().LoadSceneAsync(Pinfray::Application::BootSceneIndex);
    engine.StepFrames(2);
    int loaders = 0;
    for (int i = 0; i < engine.Scenes().SceneCount(); ++i)
        for (engine::SceneObject* root : engine.Scenes().GetSceneAt(i)->RootObjects())
            loaders += static_cast<int>(root->GetComponentsInChildren<CoreLoader>(true).size());
    EXPECT_EQ(loaders, 0);
    EXPECT_EQ(Find<CoreLoader>(), first);
}

} // namespace
