/*
 * Drives touch input through whole engine steps and records the finger events that come out. Raw
 * finger calls are queued up between steps, and both the primary finger's state and the gesture
 * callbacks are checked after Step has run.
 */
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/TouchGestures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TouchGesturesTest, FingersGoDownUpdateEachFrameWhileDownAndLiftInTheOrderTheyWereMade)
{
    engine::Engine engine;
    auto& input = engine.Extension<engine::Input>();
    auto& gestures = engine::TouchGestures::Current();
    std::vector<std::string> heard;
    // The label is captured by value because the returned handler outlives this call; the list is
    // shared by reference.
    auto note = [&](const char* what) {
        return [&heard, what](const engine::Finger& finger) { heard.push_back(what + std::to_string(finger.Index)); };
    };
    gestures.OnFingerDown.Add(note("down"));
    gestures.OnFingerUpdate.Add(note("update"));
    gestures.OnFingerUp.Add(note("up"));

    input.FingerDown(0, {1, 2});
    engine.Step();
    EXPECT_TRUE(input.PrimaryDown());
    EXPECT_EQ(input.PrimaryPosition(), glm::vec2(1, 2));
    input.FingerDown(1, {5, 5});
    input.FingerMove(0, {3, 4});
    engine.Step();
    EXPECT_FALSE(input.PrimaryDown());
    EXPECT_TRUE(input.PrimaryHeld());
    EXPECT_EQ(input.PrimaryPosition(), glm::vec2(3, 4));
    input.FingerUp(0, {6, 6});
    engine.Step();
    EXPECT_TRUE(input.PrimaryUp());
    EXPECT_FALSE(input.PrimaryHeld());
    // One more step after the lift is needed before the finger is gone.
    engine.Step();
    EXPECT_EQ(input.FindFinger(0), nullptr);
    EXPECT_EQ(input.PrimaryPosition(), glm::vec2(6, 6)) << "the last place it was";

    // A tap within one frame goes down and up in that frame, without an update.
    input.FingerDown(2, {0, 0});
    input.FingerUp(2, {0, 0});
    engine.Step();
    // By step: down0 update0; update0 down1 update1; up0 update1; update1; update1 down2 up2.
    EXPECT_EQ(heard, (std::vector<std::string>{"down0", "update0", "update0", "down1", "update1", "up0", "update1", "update1", "update1",
                         "down2", "up2"}));
}

} // namespace
