/*
 * Loads the progress bar from the asset store and checks which picture each of its five segments
 * shows, when each one swells, and how the bar leaves. SetProgress takes the number of parts still
 * standing, so five minus that number gives the broken ones, and the config tells how many of
 * those fell to the last throw. The segments animate one after another, so each test advances time
 * and samples their scale, picture or alpha between steps.
 */
#include "game/ui/final/ProgressBar.h"

#include "GameTypes.h"
#include "game/final/FinalTargetsConfig.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Game::UI::ProgressBar;

constexpr const char* ProgressBarId = "f03869c26d17a08361873f686c389425";

// The shipped five-segment bar; segments are read back by the name of the picture they show.
class ProgressBarTest : public ::testing::Test {
protected:
    static constexpr float Step = 1.0f / 60.0f;

    static void SetUpTestSuite() { Pinfray::RegisterGameTypes(); }

    ProgressBarTest()
    {
        engine.Time().SetFrameStep(Step);
        auto handle = engine.Extension<engine::AssetStore>().Load<engine::Template>(ProgressBarId);
        // The template arrives while the engine steps, so the result is read only after this wait
        // of at most 10 frames.
        engine.StepUntil([&] { return handle.IsDone(); }, 10);
        root = handle.Result()->Instantiate();
        bar = root->GetComponent<ProgressBar>();
        for (int i = 0; i < 5; ++i) segments.push_back(root->GetTransform().Find("Segment" + std::to_string(i))->GetSceneObject().GetComponent<engine::Image>());
        chest = root->GetTransform().Find("Chest")->GetSceneObject().GetComponent<engine::Image>();
    }
    // This body runs before any member is destroyed, so the scene objects go while the engine and
    // the config still exist.
    ~ProgressBarTest() override { engine.Scenes().DestroyAll(); }

    // Rounding keeps whole frames: 0.25 s is 15 frames, and a quotient slightly below 15 would
    // lose one if it were cut off.
    void Advance(float seconds) { engine.StepFrames(static_cast<int>(std::lround(seconds / Step))); }

    // "full", "current", "fall", "empty", or "" before any picture.
    std::vector<std::string> Pictures() const
    {
        std::vector<std::string> names;
        for (const engine::Image* segment : segments) {
            const auto& sprite = segment->GetSprite();
            // Removes the common prefix; a name shorter than that prefix would make substr throw.
            names.push_back(sprite ? sprite->name.substr(std::string("progress_").size()) : "");
        }
        return names;
    }
    float Scale(int i) const { return segments[static_cast<std::size_t>(i)]->GetTransform().LocalScale().x; }

    void SetProgress(int standing, bool isWin, int brokenByLastThrow)
    {
        config.DestroyableFinalTargetParts = brokenByLastThrow;
        bar->SetProgress(standing, isWin, config);
    }

    engine::Engine engine;
    Game::FinalTargetsConfig config;
    engine::SceneObject* root = nullptr;
    ProgressBar* bar = nullptr;
    std::vector<engine::Image*> segments;
    engine::Image* chest = nullptr;
};

using Pics = std::vector<std::string>;

TEST_F(ProgressBarTest, WinMarksThePartsTheLastThrowBrokeAfterTheOlderOnes)
{
    // Two standing leaves three broken, two of them by the last throw: segment 0 is full and
    // segments 1 and 2 are current.
    SetProgress(2, true, 2);
    Advance(0.1f);
    // A scale above 1 means the segment is being marked. The samples at 0.1, 0.35 and 0.6 s catch
    // segments 0, 1 and 2 in turn.
    EXPECT_GT(Scale(0), 1.0f);
    EXPECT_FLOAT_EQ(Scale(1), 1.0f);
    Advance(0.25f);
    EXPECT_GT(Scale(1), 1.0f);
    EXPECT_FLOAT_EQ(Scale(2), 1.0f);
    Advance(0.25f);
    EXPECT_GT(Scale(2), 1.0f);
    Advance(1.0f);
    EXPECT_EQ(Pictures(), (Pics{"full", "current", "current", "empty", "empty"}));
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Scale(i), 1.0f) << i;
}

TEST_F(ProgressBarTest, LossMarksTheNextStandingPartAsFailed)
{
    // Three parts are broken, so segments 0 to 2 fill and segment 3 takes the failed mark,
    // starting between 0.7 and 0.8 s.
    SetProgress(2, false, 0);
    Advance(0.7f);
    EXPECT_FLOAT_EQ(Scale(3), 1.0f);
    Advance(0.1f);
    EXPECT_GT(Scale(3), 1.0f);
    Advance(1.0f);
    EXPECT_EQ(Pictures(), (Pics{"full", "full", "full", "fall", "empty"}));
}

TEST_F(ProgressBarTest, FirstThrowAndOutOfRangeCounts)
{
    // With all five standing nothing fills, and the first segment is marked as failed even though
    // the throw is passed as a win.
    SetProgress(5, true, 0);
    Advance(0.6f);
    EXPECT_EQ(Pictures(), (Pics{"fall", "empty", "empty", "empty", "empty"}));

    bar->Clear();
    Advance(0.1f);
    // Valid counts run from 0 to 5. One below and one above must leave the cleared bar as it is.
    for (int standing : {-1, 6}) SetProgress(standing, true, 0);
    Advance(1.0f);
    EXPECT_EQ(Pictures(), (Pics{"empty", "empty", "empty", "empty", "empty"}));
}

TEST_F(ProgressBarTest, FinishedTargetFadesOutAndTheBarGoes)
{
    SetProgress(0, true, 1);
    Advance(1.9f);
    EXPECT_EQ(Pictures(), (Pics{"full", "full", "full", "full", "current"}));
    EXPECT_FLOAT_EQ(chest->GetColor().a, 1.0f);
    Advance(0.7f);
    EXPECT_FLOAT_EQ(chest->GetColor().a, 0.0f);
    for (const engine::Image* segment : segments) EXPECT_FLOAT_EQ(segment->GetColor().a, 0.0f);
    // The reference turns false once its object is destroyed, so it can be tested after the bar is
    // gone. The bar is still there 2.9 s after the start and gone at 3.0 s.
    const engine::Ref<engine::SceneObject> alive(root);
    Advance(0.3f);
    EXPECT_TRUE(alive);
    Advance(0.1f);
    EXPECT_FALSE(alive);
}

TEST_F(ProgressBarTest, LossWithNothingStandingShowsOnlyTheClearedBar)
{
    // All five are broken, so the failed mark would belong to index 5, past the last segment, 4.
    SetProgress(0, false, 0);
    Advance(2.0f);
    EXPECT_EQ(Pictures(), (Pics{"empty", "empty", "empty", "empty", "empty"}));
    EXPECT_TRUE(engine::Ref<engine::SceneObject>(root));
}

} // namespace
