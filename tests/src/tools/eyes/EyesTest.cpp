/*
 * Checks eye aiming on a small scene: a head with two eye children, a handler that turns them and
 * a post processor that limits how far they may look. The first tests call the handler and post
 * processor directly, or set focus and weight and step the engine so the eye transforms follow.
 * The movement tests add a driver that starts and stops a movement, which then changes the
 * handler's weight and focus point over the following frames. State lives in the scene owned by
 * the fixture's engine, so a test has to step it before reading an effect that takes time.
 */
#include "tools/eyes/BaseEyePostProcessor.h"
#include "tools/eyes/EyesHandler.h"
#include "tools/eyes/EyesMovementTest.h"
#include "tools/eyes/EyesRandomMovement.h"
#include "tools/eyes/EyesStraightMovement.h"

#include "GameTypes.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"

#include "tests/support/GlmExpect.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orvex::TechArt::Tools::Eyes;

using engine::testing::ExpectNear;

namespace {

// Normalises both inputs, so neither may be zero. The clamp matters because rounding can leave the
// dot product of two equal directions just above 1, where acos returns NaN.
float DegreesBetween(const glm::vec3& a, const glm::vec3& b)
{
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// Unit direction in the horizontal plane, turned from +z towards +x: 0 gives (0, 0, 1) and 90
// gives (1, 0, 0).
glm::vec3 Aside(float degrees) { return {std::sin(glm::radians(degrees)), 0.0f, std::cos(glm::radians(degrees))}; }

// A head at the origin looking along +z with its eyes one unit apart.
class EyesTest : public ::testing::Test {
protected:
    EyesTest()
    {
        left->GetTransform().SetParent(&head->GetTransform());
        right->GetTransform().SetParent(&head->GetTransform());
        left->GetTransform().SetLocalPosition({-0.5f, 0, 0});
        right->GetTransform().SetLocalPosition({0.5f, 0, 0});
        // The eyes are already parented and placed here, so the handler and its Init see the final
        // layout, with the midpoint between the eyes at the origin.
        handler->SetEyes(&left->GetTransform(), &right->GetTransform());
        handler->SetPostProcessor(postProcessor);
        postProcessor->OnValidate();
        handler->Init(head->GetTransform());
    }

    // Members are initialised in declaration order: the engine comes before the scene objects, and
    // the head before the components added to it. Reordering these lines would call AddComponent
    // through an unset pointer.
    engine::Engine engine;
    engine::SceneObject* head = engine::SceneObject::Create("Head");
    engine::SceneObject* left = engine::SceneObject::Create("LeftEye");
    engine::SceneObject* right = engine::SceneObject::Create("RightEye");
    EyesHandler* handler = head->AddComponent<EyesHandler>();
    BaseEyePostProcessor* postProcessor = head->AddComponent<BaseEyePostProcessor>();
};

TEST_F(EyesTest, FocusPointsSpreadAQuarterOfTheEyeDistanceEachSide)
{
    // Before a target is set, the focus lies one unit ahead of the eyes' midpoint. With the eyes 1
    // apart, a quarter is 0.25 to each side, and a focus scale of 0 brings both points together on
    // the target.
    ExpectNear(handler->FocusPos(), {0, 0, 1});
    handler->SetFocusTarget({0, 0, 5});
    ExpectNear(handler->LeftFocus(), {-0.25f, 0, 5});
    ExpectNear(handler->RightFocus(), {0.25f, 0, 5});
    EXPECT_FLOAT_EQ(handler->FocusDistance(), 5.0f);
    handler->SetFocusScale(0.0f);
    ExpectNear(handler->LeftFocus(), {0, 0, 5});
    ExpectNear(handler->RightFocus(), {0, 0, 5});
}

struct ClampCase {
    // Used as the suffix of the generated test name, so it must be unique within the suite and
    // hold only letters, digits or underscores.
    const char* name;
    glm::vec3 direction;
    float expectedAngle; // from head forward
    glm::vec2 expectedBearing; // of the result's sideways part; zero when it has none
};

class EyeClampTest : public EyesTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(EyeClampTest, DirectionEndsInsideTheConeAtItsBearing)
{
    const ClampCase& c = GetParam();
    // Rows such as (-1, 0, -1) are not unit length, so the direction is normalised before it goes
    // in.
    const glm::vec3 result = postProcessor->PostProcess(glm::normalize(c.direction));
    EXPECT_NEAR(glm::length(result), 1.0f, 1e-5f);
    EXPECT_NEAR(DegreesBetween(result, {0, 0, 1}), c.expectedAngle, 1e-3f);
    const glm::vec2 aside(result.x, result.y);
    // A result straight ahead has no sideways part to normalise, so its length is checked instead
    // of its bearing.
    if (c.expectedBearing == glm::vec2(0.0f))
        EXPECT_NEAR(glm::length(aside), 0.0f, 1e-6f);
    else
        EXPECT_NEAR(glm::dot(glm::normalize(aside), c.expectedBearing), 1.0f, 1e-5f);
}

const float Diagonal = std::sqrt(0.5f);

// The cone is 20 degrees wide on each side of forward: 10 degrees passes unchanged, while 45, 90
// and 135 degrees all end at 20 with their bearing kept. Straight back has no bearing to keep and
// comes out as straight ahead. The diagonal row is a unit vector, 0.25 + 0.25 + 0.5 = 1, and lies
// 45 degrees from forward.
INSTANTIATE_TEST_SUITE_P(Constraint20, EyeClampTest,
    ::testing::Values(ClampCase{"InsideUnchanged", Aside(10), 10.0f, {1, 0}},
        ClampCase{"Straight", {0, 0, 1}, 0.0f, {0, 0}},
        ClampCase{"FortyFiveAside", Aside(45), 20.0f, {1, 0}},
        ClampCase{"FortyFiveDiagonal", {0.5f, 0.5f, Diagonal}, 20.0f, {Diagonal, Diagonal}},
        ClampCase{"OnTheHeadPlane", {0, -1, 0}, 20.0f, {0, -1}},
        ClampCase{"BehindAside", {-1, 0, -1}, 20.0f, {-1, 0}},
        ClampCase{"StraightBack", {0, 0, -1}, 0.0f, {0, 0}}),
    [](const ::testing::TestParamInfo<ClampCase>& info) { return info.param.name; });

TEST_F(EyesTest, TurnedHeadClampsAgainstItsNewFrame)
{
    // A quarter turn about y carries the head's forward from +z to +x. World +x is now dead ahead
    // and passes, while world +z is 90 degrees off and is pulled to within 20 degrees of +x. Init
    // is not called again, so the clamp has to follow the head's current rotation.
    head->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    ExpectNear(postProcessor->PostProcess({1, 0, 0}), {1, 0, 0});
    EXPECT_NEAR(DegreesBetween(postProcessor->PostProcess({0, 0, 1}), {1, 0, 0}), 20.0f, 1e-3f);
}

TEST_F(EyesTest, WeightBlendsTheEyesTowardsTheirDirections)
{
    // The last term cancels the 0.25 by which the left focus point sits beside the target, so the
    // left eye looks about 10 degrees aside, well within the cone. A clamped direction would
    // confuse the blend being measured.
    handler->SetFocusTarget(glm::vec3(-0.5f, 0, 0) + Aside(10) * 4.0f + glm::vec3(0.25f, 0, 0));
    const glm::vec3 target = handler->LeftDir();
    engine::Transform& eye = left->GetTransform();

    handler->SetWeight(0.0f);
    engine.Step();
    ExpectNear(eye.Forward(), {0, 0, 1});

    handler->SetWeight(0.5f);
    engine.Step();
    // The blend is a straight mix of the two vectors, normalised afterwards. At 0.5 it halves the
    // angle, giving about 5 degrees here.
    ExpectNear(eye.Forward(), glm::normalize(glm::vec3(0, 0, 1) + (target - glm::vec3(0, 0, 1)) * 0.5f));

    handler->SetWeight(1.0f);
    engine.Step();
    ExpectNear(eye.Forward(), target);
}

TEST_F(EyesTest, WithoutAPostProcessorEyesLookUnclampedAndOneErrorIsLogged)
{
    engine::LogCapture log;
    handler->SetPostProcessor(nullptr);
    // The left focus point lands at x = -0.75, beyond the left eye at -0.5, so that eye must look
    // along -x. That is 90 degrees from forward, which the clamp would have cut to 20. Three
    // frames show that the error is not repeated on each one.
    handler->SetFocusTarget({-0.5f, 0, 0});
    engine.StepFrames(3);
    ExpectNear(left->GetTransform().Forward(), {-1, 0, 0});
    EXPECT_EQ(log.Count(engine::Log::Level::Error, "eyePostProcessor"), 1);
}

// A movement on the head, with linear curves.
class EyesMovementTestBase : public EyesTest {
protected:
    template <class T>
    T* AddMovement(float startDuration)
    {
        auto settings = std::make_shared<EyesMovementSettings>();
        settings->startDuration = startDuration;
        settings->startCurve = engine::AnimationCurve::Linear();
        settings->movementCurve = engine::AnimationCurve::Linear();
        T* movement = head->AddComponent<T>();
        movement->SetSettings(settings);
        // The last argument is the focus target the driver uses; StraightMovementReachesItsTarget
        // expects the focus to arrive there.
        driver->Setup(*handler, *movement, {0, 1, 4});
        return movement;
    }

    EyesMovementTest* driver = head->AddComponent<EyesMovementTest>();
};

TEST_F(EyesMovementTestBase, StartFadesTheWeightInAndStopFadesItOut)
{
    EyesStraightMovement* movement = AddMovement<EyesStraightMovement>(0.5f);
    handler->SetWeight(0.0f);
    engine.Step();
    driver->StartCommand();
    EXPECT_TRUE(movement->Moving());
    engine.StepFrames(10);
    // With a linear curve over 0.5 seconds, these bounds put ten frames between 0.1 and 0.25
    // seconds. The range leaves room for how the first frame is counted.
    EXPECT_GT(handler->Weight(), 0.2f);
    EXPECT_LT(handler->Weight(), 0.5f);
    engine.StepFrames(25);
    EXPECT_FLOAT_EQ(handler->Weight(), 1.0f);
    EXPECT_FLOAT_EQ(movement->BlendWeight(), 1.0f);

    driver->StopCommand();
    engine.StepFrames(10);
    // Stopping begins a fade out, and the movement counts as moving until that fade has ended.
    EXPECT_TRUE(movement->Moving());
    EXPECT_LT(handler->Weight(), 1.0f);
    engine.StepFrames(25);
    EXPECT_FLOAT_EQ(handler->Weight(), 0.0f);
    EXPECT_FALSE(movement->Moving());
}

TEST_F(EyesMovementTestBase, NoStartDurationRunsNoBlendButStillCompletes)
{
    EyesStraightMovement* movement = AddMovement<EyesStraightMovement>(0.0f);
    handler->SetWeight(0.3f);
    driver->StartCommand();
    engine.Step();
    EXPECT_FLOAT_EQ(handler->Weight(), 0.3f);
    driver->StopCommand();
    // No step runs between the stop and this check, so with no fade the movement must end inside
    // StopCommand itself, leaving the weight at the 0.3 set above.
    EXPECT_FALSE(movement->Moving());
    EXPECT_FLOAT_EQ(handler->Weight(), 0.3f);
}

TEST_F(EyesMovementTestBase, StraightMovementReachesItsTarget)
{
    AddMovement<EyesStraightMovement>(0.1f);
    driver->StartCommand();
    engine.StepFrames(10);
    const glm::vec3 halfway = handler->FocusPos();
    // The focus starts at y = 0 and the target has y = 1, so y reads as the share of the way
    // covered.
    EXPECT_GT(halfway.y, 0.1f);
    EXPECT_LT(halfway.y, 0.9f);
    engine.StepFrames(20);
    ExpectNear(handler->FocusPos(), {0, 1, 4});
}

// Directions from the eyes' midpoint to the focus point, one a frame, over `frames`.
std::vector<glm::vec3> Wander(engine::Engine& engine, EyesHandler& handler, int frames)
{
    std::vector<glm::vec3> directions;
    for (int i = 0; i < frames; ++i) {
        // Steps before sampling, so the first entry is already one frame on. A count of zero gives
        // an empty list, on which a caller may not use front().
        engine.Step();
        directions.push_back(glm::normalize(handler.FocusPos() - handler.EyesPos()));
    }
    return directions;
}

TEST_F(EyesMovementTestBase, RandomMovementWithoutChangesIdlesAroundTheFirstTarget)
{
    engine.Random().InitState(7);
    EyesRandomMovement* movement = AddMovement<EyesRandomMovement>(0.1f);
    movement->chanceForChange = 0.0f;
    movement->idleDuration = 0.5f;
    driver->StartCommand();
    // Lets the fade in and the first move finish, so that the samples below show idling alone.
    engine.StepFrames(60);
    const glm::vec3 settled = glm::normalize(movement->TargetFocusPos() - handler->EyesPos());
    // Two directions within one cone angle of a shared axis can be twice that angle apart; the
    // extra degree is tolerance.
    for (const glm::vec3& direction : Wander(engine, *handler, 600))
        EXPECT_LT(DegreesBetween(direction, settled), 2.0f * movement->innerConeAngle + 1.0f);
}

TEST_F(EyesMovementTestBase, RandomMovementWithCertainChangesWandersTheWholeCone)
{
    engine.Random().InitState(7);
    EyesRandomMovement* movement = AddMovement<EyesRandomMovement>(0.1f);
    movement->chanceForChange = 1.0f;
    movement->idleDuration = 0.2f;
    // Idling is held to a narrow cone, so a spread above 10 degrees has to come from changes of
    // target.
    movement->innerConeAngle = 1.0f;
    driver->StartCommand();
    const std::vector<glm::vec3> directions = Wander(engine, *handler, 600);
    float widest = 0.0f;
    for (const glm::vec3& direction : directions) {
        widest = std::max(widest, DegreesBetween(direction, directions.front()));
        EXPECT_LT(DegreesBetween(direction, {0, 0, 1}), 30.0f);
    }
    EXPECT_GT(widest, 10.0f);
}

TEST_F(EyesMovementTestBase, RandomMovementWithoutIdleTimeStillGivesFramesBack)
{
    EyesRandomMovement* movement = AddMovement<EyesRandomMovement>(0.1f);
    movement->chanceForChange = 0.0f;
    movement->idleDuration = 0.0f;
    driver->StartCommand();
    // Getting back from this call is the main check: a movement that looped over zero-length idles
    // without yielding would hang here.
    engine.StepFrames(5);
    EXPECT_TRUE(movement->Moving());
}

TEST(EyesMovementSettingsContentTest, ShippedSettingsHaveBothCurves)
{
    // Game types are registered before the load, which has to create an EyesMovementSettings from
    // stored content.
    Pinfray::RegisterGameTypes();
    engine::Engine engine;
    engine::AssetStore store(engine::ContentFolder::Default());
    const auto settings = store.LoadResource<EyesMovementSettings>("TechArt/EyesMovementSettings");
    ASSERT_TRUE(settings);
    EXPECT_FLOAT_EQ(settings->startDuration, 0.5f);
    EXPECT_FLOAT_EQ(settings->startCurve.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(settings->movementCurve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(settings->movementCurve.Evaluate(1.0f), 1.0f);
}

} // namespace
