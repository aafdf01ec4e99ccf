/*
 * Drives the catapult through seating, show, throw and landing by stepping the engine, and checks
 * positions along with the fixture's event counters. The flight path is tested alone as a static
 * function; the other tests need the fixture's scene. A throw is asked for first and reported some
 * frames later, so the tests wait on the thrown and lost counters before they look at the body.
 */
#include "CatapultFixture.h"

#include "game/fighters/skins/PersonMesh.h"
#include "game/final/catapult/CatapultAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"

#include "tests/support/GlmExpect.h"

#include <glm/gtx/norm.hpp>

using namespace catapult_testing;
using engine::testing::ExpectNear;
using Game::CatapultController;

namespace {

TEST(CatapultFlightPath, RunsFromTheStartToExactlyTheAnchorInTwentyEvenSteps)
{
    const glm::vec3 start{-1.0f, 2.0f, 0.5f};
    const glm::vec3 end{7.3f, -0.4f, 1.1f};
    Game::FinalTargetsConfig::ThrowPowerItem straight;
    straight.FlyMaxOffsetY = 0.0f;
    // The curve is a constant 1 and is multiplied by a maximum offset of 0, so the path is a plain
    // straight line.
    straight.FlyOffsetCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    const std::vector<glm::vec3> line = CatapultController::FlightPath(start, end, straight);
    ASSERT_EQ(line.size(), 21u);
    EXPECT_EQ(line.front(), start);
    // The last point is compared exactly, not within a tolerance: the path has to end on the
    // anchor itself, without rounding error from the steps.
    EXPECT_EQ(line.back(), end);
    for (std::size_t i = 0; i < 20; ++i) ExpectNear(line[i], start + (end - start) * (0.05f * static_cast<float>(i)));

    // A bump of 2 at the middle of the way, nothing at the ends.
    Game::FinalTargetsConfig::ThrowPowerItem arched = straight;
    arched.FlyMaxOffsetY = 2.0f;
    arched.FlyOffsetCurve.keys = {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    const std::vector<glm::vec3> arch = CatapultController::FlightPath(start, end, arched);
    // Point 10 lies at 10 * 0.05 = 0.5 of the way, where the curve is 1, so it is raised by the
    // full 2.
    ExpectNear(arch[10], line[10] + glm::vec3(0, 2, 0));
    ExpectNear(arch[0], start);
    EXPECT_EQ(arch.back(), end);
}

TEST_F(CatapultTest, ShowsWhenItsAnimatorIsReadyAndTellsWhenTheShowEnds)
{
    catapult->Init();
    catapult->Show();
    // The show is still running after 0.4 seconds and over by 0.7, which leaves room for a change
    // in frame timing.
    StepSeconds(0.4f);
    EXPECT_EQ(shown, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(shown, 1);

    // A restart plays the show again; nobody asked to hear about it.
    catapult->Reinit();
    StepSeconds(1.0f);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(catapult->Animator()->Animator()->GetCurrentStateInfo(0).IsName("shown"));
}

TEST_F(CatapultTest, TheSeatingRunsToTheStartPointJumpsInAndRidesTheSeat)
{
    const engine::Transform& seat = *catapult->PersonAnchorTransform();
    catapult->SetPlayer(*player, true);
    // Half a second covers the run to the jump point; the jump then ends before 1.05 seconds in
    // all, and only that end raises the event.
    StepSeconds(0.5f);
    ExpectNear(player->GetTransform().Position(), catapultObject->GetTransform().Find("StartJumpPoint")->Position());
    EXPECT_EQ(sat, 0);
    StepSeconds(0.55f);
    EXPECT_EQ(sat, 1);
    ExpectNear(player->GetTransform().Position(), seat.Position());
    // Equal positions would also hold for a fighter merely placed there; being a child of the seat
    // is what makes the mesh move with it.
    EXPECT_EQ(player->GetPersonMesh()->GetTransform().Parent(), &seat);

    // A retry puts the fighter on the seat at once, without the run.
    player->GetTransform().SetPosition({-4, 0, 0});
    catapult->SetPlayer(*player, false);
    ExpectNear(player->GetTransform().Position(), seat.Position());
    // The count stays at 1 because seating without the run does not raise the sit event.
    EXPECT_EQ(sat, 1);
}

TEST_F(CatapultTest, AMissFliesTheSpinningRagDollOnThePhysicsStepAndLosesOnlyWhenItLands)
{
    // Two frames to a fixed step: a move on the physics step shows on every other frame only.
    engine.Time().SetFixedStep(2.0f * Step);
    ShowCatapult();
    catapult->SetPlayer(*player, false);
    catapult->ThrowPerson(nullptr, Band(1.0f, 0.0f));
    ASSERT_TRUE(engine.StepUntil([&] { return thrown == 1; }, 60));
    engine::Rigidbody& root = *Root();
    EXPECT_FALSE(root.IsKinematic());

    // The spin about forward is cut to the body's own limit, and the limit holds in flight
    // however the slowed or hastened step goes.
    ExpectNear(root.AngularVelocity(), {0, 0, -root.MaxAngularVelocity()});

    int unmovedFrames = 0;
    float fastestSpin = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        const glm::vec3 before = root.GetTransform().Position();
        engine.Step();
        if (root.GetTransform().Position() == before) ++unmovedFrames;
        fastestSpin = std::max(fastestSpin, glm::length(root.AngularVelocity()));
    }
    // With one physics step in two frames, about 10 of the 20 frames show no move; 9 allows for
    // where the count starts.
    EXPECT_GE(unmovedFrames, 9) << "moved on frames without a physics step";
    EXPECT_LE(fastestSpin, root.MaxAngularVelocity() + 1e-3f);
    EXPECT_GT(fastestSpin, 1.0f) << "still spinning";
    EXPECT_EQ(lost, 0) << "still flying";

    ASSERT_TRUE(engine.StepUntil([&] { return lost == 1; }, 120));
    EXPECT_LT(glm::distance(root.GetTransform().Position(), catapult->LoseAnchorTransform()->Position()), 0.5f)
        << "at the anchor but for one physics step of falling";
    EXPECT_TRUE(root.UseGravity());
    // The extra half second after landing shows that neither event is raised a second time.
    StepSeconds(0.5f);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(thrown, 1);
}

TEST_F(CatapultTest, AThrowWithoutASkinEndsAtOnceAndIsLogged)
{
    ShowCatapult();
    catapult->SetPlayer(*player, false);
    player->ReleaseMesh(false);
    engine.Step();
    catapult->ThrowPerson(nullptr, Band(1.0f, 0.0f));
    ASSERT_TRUE(engine.StepUntil([&] { return thrown == 1; }, 60));
    // Without a body to fly, the loss has already been reported when the throw is, so nothing is
    // left waiting for a landing.
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "CatapultController"));
}

TEST_F(CatapultTest, DisposeStopsTheSeatingAndTheThrow)
{
    catapult->SetPlayer(*player, true);
    catapult->ThrowPerson(nullptr, Band(1.0f, 0.0f));
    catapult->Dispose();
    // Two seconds are well past the 1.05 that the seating takes when left alone, so a count of 0
    // means it was stopped, not late.
    StepSeconds(2.0f);
    EXPECT_EQ(sat, 0);
    EXPECT_EQ(thrown, 0);
}

} // namespace
