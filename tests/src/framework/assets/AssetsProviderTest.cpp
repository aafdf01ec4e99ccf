/*
 * Tests preloading and on-demand loading of assets against a scratch content folder instead of the
 * real one. A test first adds its files, then calls UseContent to point the engine's store at
 * them, and subscribes with Watch before it preloads. Loads finish during engine.Step, so checks
 * made before and after a step separate an answer given inside the call from a later one.
 */
#include "framework/assets/AssetReferenceExtension.h"
#include "framework/assets/AssetsProvider.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/assets/TestContent.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Orvex::Core::Assets;
using engine::testing::AssetId;

namespace {

constexpr const char* CoinSprite = R"({"name": "coin", "width": 8, "height": 8})";
constexpr const char* Panel = R"({"name": "Panel"})";

// Points the engine's own store at a scratch content folder.
class AssetsProviderTest : public ::testing::Test {
protected:
    void UseContent()
    {
        // The variable has to be set when the store is first requested, since that is when the
        // store picks its folder. It is removed right after, so that it does not leak into other
        // tests of the process.
        setenv("PINFRAY_CONTENT_DIR", content.Root().c_str(), 1);
        engine.Extension<engine::AssetStore>();
        unsetenv("PINFRAY_CONTENT_DIR");
    }

    // Declared first and so destroyed last: the scratch folder outlasts the engine and the
    // provider.
    engine::testing::TestContent content;
    engine::LogCapture log;
    engine::Engine engine;
    AssetsProvider provider;
    int completed = 0;
    int failed = 0;

    // Call this before PreloadAssets, which can raise its event before it returns.
    void Watch()
    {
        provider.PreloadCompleted.Add([this] { ++completed; });
        provider.PreloadFailed.Add([this] { ++failed; });
    }
};

TEST_F(AssetsProviderTest, NothingToPreloadCompletesAtOnce)
{
    // The sprite lacks the "Preload" label, so there is nothing to wait for and no step is needed.
    content.Add({1, "Icons/Coin", {}, "sprites/coin.json", "sprite"}, CoinSprite);
    UseContent();
    Watch();
    provider.PreloadAssets();
    EXPECT_EQ(completed, 1);
}

TEST_F(AssetsProviderTest, PreloadSkipsOtherKindsAndCompletesOnceAllHaveLoaded)
{
    // All three carry the label, but the third is of the kind "config". It neither delays the
    // completion nor makes it fail.
    content.Add({1, "Icons/Coin", {"Preload"}, "sprites/coin.json", "sprite"}, CoinSprite)
        .Add({2, "Panels/Main", {"Preload"}, "templates/panel.json", "template"}, Panel)
        .Add({3, "Configs/Nothing", {"Preload"}, "configs/nothing.json", "config"}, "{}");
    UseContent();
    Watch();
    provider.PreloadAssets();
    EXPECT_EQ(completed, 0);
    engine.Step();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
}

TEST_F(AssetsProviderTest, AFailedPreloadSaysSoInsteadOfNeverCompleting)
{
    content.Add({1, "Icons/Coin", {"Preload"}, "sprites/coin.json", "sprite"}, "not json");
    UseContent();
    Watch();
    provider.PreloadAssets();
    engine.Step();
    // Exactly one of the two events is raised, so a listener waiting for either one is not left
    // hanging.
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "PreloadAssets()"));
}

TEST_F(AssetsProviderTest, RequestsForOneReferenceShareOneLoad)
{
    content.Add({2, "Panels/Main", {}, "templates/panel.json", "template"}, Panel);
    UseContent();
    const engine::AssetReference reference(AssetId(2));
    std::vector<const engine::Template*> answers;
    AssetReferenceExtension::LoadAssetReferenceAsync(reference, [&](const engine::Template* loaded) { answers.push_back(loaded); });
    // Asked again while the first load is still pending; both callbacks are answered in the same
    // step.
    AssetReferenceExtension::LoadAssetReferenceAsync(reference, [&](const engine::Template* loaded) { answers.push_back(loaded); });
    EXPECT_TRUE(answers.empty());
    engine.Step();
    ASSERT_EQ(answers.size(), 2u);
    // Needed besides the comparison below, since two failed loads would both give null and compare
    // equal.
    EXPECT_NE(answers[0], nullptr);
    EXPECT_EQ(answers[0], answers[1]);
}

TEST_F(AssetsProviderTest, TryLoadOrCallbackAnswersInsideTheCallWhenAlreadyLoaded)
{
    content.Add({1, "Icons/Coin", {}, "sprites/coin.json", "sprite"}, CoinSprite);
    UseContent();
    engine::AssetReference reference(AssetId(1));
    int calls = 0;
    AssetRefLoadExtension::TryLoadOrCallback<engine::Sprite>(reference, [&](const engine::AssetHandle<engine::Sprite>&) { ++calls; });
    EXPECT_EQ(calls, 0);
    engine.Step();
    EXPECT_EQ(calls, 1);
    AssetRefLoadExtension::TryLoadOrCallback<engine::Sprite>(reference, [&](const engine::AssetHandle<engine::Sprite>& handle) {
        ++calls;
        EXPECT_EQ(handle.Result()->name, "coin");
    });
    // The count went from 1 to 2 without another step, which also proves that the check inside the
    // callback ran.
    EXPECT_EQ(calls, 2);
}

} // namespace
