/*
 * Sends one item along a bent path and checks that its caller hears of the end exactly once,
 * whether the item arrives or is destroyed on the way. The callback made by the fixture counts the
 * answers and compares the component it is handed with the one that was started.
 */
#include "modules/coins/FlyItemToUI.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"
#include "engine/rendering/Camera.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

using Orvex::Modules::Coins::FlyItemToUI;

namespace {

class FlyItemToUITest : public ::testing::Test {
protected:
    FlyItemToUITest() { item->GetTransform().SetPosition({0, 0, 0}); }

    FlyItemToUI::FinishedCallback Count()
    {
        return [this](FlyItemToUI& finished) {
            ++finishes;
            EXPECT_EQ(&finished, fly);
        };
    }

    // Declared before the engine and so destroyed after it: a callback that comes during teardown
    // still finds a live counter.
    int finishes = 0;
    engine::LogCapture log;
    engine::Engine engine;
    engine::Camera* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    engine::SceneObject* item = engine::SceneObject::Create("Item");
    FlyItemToUI* fly = item->AddComponent<FlyItemToUI>();
};

TEST_F(FlyItemToUITest, TheItemBendsOffTheStraightLineAndEndsExactlyAtTheFinishAnsweringOnce)
{
    const glm::vec3 finish{100, 0, 0};
    // With the camera looking along +z these ranges put the control point 10 above the middle.
    fly->ShowFlyAnimation(camera, finish, {10, 0, 10, 0}, 0.1f, 0.5f, Count());
    EXPECT_EQ(fly->OffsetPosition(), glm::vec3(50, 10, 0));

    engine.StepFrames(5); // the delay
    EXPECT_EQ(item->GetTransform().Position(), glm::vec3(0.0f));
    float farthest = 0.0f;
    while (finishes == 0 && engine.Time().FrameCount() < 100) {
        engine.Step();
        farthest = std::max(farthest, std::abs(item->GetTransform().Position().y));
    }
    EXPECT_EQ(finishes, 1);
    // The path need not pass through the control point, so the height is held against 4 and not
    // against the full 10.
    EXPECT_GT(farthest, 4.0f);
    EXPECT_EQ(item->GetTransform().Position(), finish);
    engine.StepFrames(10);
    EXPECT_EQ(finishes, 1);
}

TEST_F(FlyItemToUITest, DestroyingAFlyingItemStillAnswersItsCallerOnce)
{
    fly->ShowFlyAnimation(camera, {100, 0, 0}, {0, 0, 0, 0}, 0.0f, 1.0f, Count());
    engine.StepFrames(10);
    ASSERT_EQ(finishes, 0);
    engine.DestroyImmediate(*item);
    EXPECT_EQ(finishes, 1);
    // Runs past the moment at which the 1 s flight would have ended by itself, where a second
    // answer could come.
    engine.StepFrames(60);
    EXPECT_EQ(finishes, 1);
}

} // namespace
