/*
 * Runs the movement component on a bare scene object and checks where and when its runs, turns and
 * jumps end. The fighter starts at the origin with its end point six units along x, and the engine
 * advances in fixed steps of a sixtieth of a second, so durations can be checked as exact frame
 * counts. Init hands over the config and the end point before a move is asked for.
 */
#include "game/fighters/movement/PersonConfig.h"
#include "game/fighters/movement/PersonMovement.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "engine/serialization/JsonRecord.h"
#include "engine/tween/Ease.h"

#include <gmock/gmock.h>

using Game::PersonConfig;
using Game::PersonMovement;

namespace {

class PersonMovementTest : public ::testing::Test {
protected:
    static constexpr float Step = 1.0f / 60.0f;

    PersonMovementTest()
    {
        // Frame and fixed step are equal, so one engine step stands for the same time in either
        // kind of update.
        engine.Time().SetFrameStep(Step);
        engine.Time().SetFixedStep(Step);
        endPoint = &engine::SceneObject::Create("End")->GetTransform();
        endPoint->SetPosition({6, 0, 0});
        fighter = engine::SceneObject::Create("Fighter");
        movement = fighter->AddComponent<PersonMovement>();
        movement->Init(&config, endPoint);
    }

    // Frames until the run completes, at most 10 s.
    int RunFrames(const std::vector<glm::vec3>& movePoints = {})
    {
        bool done = false;
        movement->RawForward(nullptr, [&] { done = true; }, movePoints);
        int frames = 0;
        // The cap turns a run that does not complete into a result of 600, which fails the
        // comparison instead of hanging the test.
        while (!done && frames < 600) {
            engine.Step();
            ++frames;
        }
        return frames;
    }

    // Declared before the engine, so it is built first and destroyed last and can catch messages
    // from the engine's whole life.
    engine::LogCapture log;
    engine::Engine engine;
    PersonConfig config;
    engine::Transform* endPoint = nullptr;
    engine::SceneObject* fighter = nullptr;
    PersonMovement* movement = nullptr;
};

TEST_F(PersonMovementTest, ARunTakesItsDistanceOverTheSpeedAndEndsAtTheShiftedEndPoint)
{
    // The offset moves the end from 6 to 5.5 but leaves the duration alone: 6 / 2 = 3 s or 180
    // frames, where 5.5 units would give 165.
    movement->SetEndMoveOxOffset(-0.5f);
    EXPECT_EQ(RunFrames(), 180) << "6 units at 2 units/s";
    EXPECT_NEAR(fighter->GetTransform().Position().x, 5.5f, 1e-4f);
    EXPECT_FALSE(movement->Sequence().IsActive()) << "a finished run is forgotten";
}

TEST_F(PersonMovementTest, ASpeedThatNeverArrivesIsLoggedAndTheDefaultRuns)
{
    for (float speed : {0.0f, -1.0f}) {
        // The previous run ended at the end point. Without going back to the origin the second one
        // would have no distance to cover.
        fighter->GetTransform().SetPosition({0, 0, 0});
        config.SetForwardRawSpeed(speed);
        EXPECT_EQ(RunFrames(), 180) << speed;
        EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "run speed")) << speed;
        // Otherwise the error from speed 0 would satisfy the check for speed -1.
        log.Clear();
    }
}

TEST_F(PersonMovementTest, OnlyARunThroughPointsEndsRaisedByThePlatformOffset)
{
    std::string error;
    // Init was given this config's address, so a value read into it now still reaches the
    // movement.
    nlohmann::ordered_json raised = {{"m_platformEndPointOffsetOy", 0.5}};
    ASSERT_TRUE(engine::JsonRecord::FromJson(raised, config, error)) << error;
    RunFrames({{2, 1, 0}});
    EXPECT_NEAR(fighter->GetTransform().Position().y, 0.5f, 1e-4f);

    // The offset of 0.5 is still in the config, so ending at height 0 shows that a direct run
    // leaves it out.
    fighter->GetTransform().SetPosition({0, 0, 0});
    RunFrames();
    EXPECT_NEAR(fighter->GetTransform().Position().y, 0.0f, 1e-4f);
}

TEST_F(PersonMovementTest, ATurnWhileOneRunsIsIgnored)
{
    movement->Rotate(90.0f, 0.5f, engine::Ease::Linear);
    movement->Rotate(90.0f, 0.5f, engine::Ease::Linear);
    // One second is enough for two half-second turns in a row, so a queued second turn would show
    // as 180 degrees instead of 90.
    engine.StepFrames(60);
    EXPECT_NEAR(fighter->GetTransform().EulerAngles().y, 90.0f, 0.01f);
}

TEST_F(PersonMovementTest, LandingHoldsForTheJumpAndEndsBeforeItsCallback)
{
    // Starts as true so that a callback that does not run fails the test too.
    bool landingInCallback = true;
    movement->Jump({1, 0, 0}, [&] { landingInCallback = movement->IsLanding(); });
    EXPECT_TRUE(movement->IsLanding());
    engine.StepFrames(61);
    EXPECT_FALSE(landingInCallback);
    EXPECT_NEAR(fighter->GetTransform().Position().x, 1.0f, 1e-4f);
}

} // namespace
