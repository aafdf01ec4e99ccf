/*
 * Steps a real engine and compares a Transform with values worked out by hand while tweens move,
 * scale, turn, jump, shake or send it along a path. The fixture fixes the frame at a quarter
 * second, so a one-second tween is halfway after two frames and done after four. It also hangs the
 * object under a parent at (10, 0, 0), so world and local positions differ and a mix-up of the two
 * spaces shows. Where a test runs several tweens on one object, the next starts from where the
 * last left it, so their order matters.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include "tests/support/GlmExpect.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

using engine::testing::ExpectNear;

// A quaternion and its negation stand for the same rotation, and the sign of the dot product is
// all that tells them apart. The absolute value accepts both; comparing components would reject a
// correct result of the other sign.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected)
{
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

class TransformTweensTest : public ::testing::Test {
protected:
    TransformTweensTest()
    {
        engine.Time().SetFrameStep(0.25f);
        parent.SetPosition({10, 0, 0});
        // With false the object keeps its local position of zero instead of its world position, so
        // it starts at world (10, 0, 0), where the moves below begin.
        object.SetParent(&parent, false);
    }

    // Members are built in declaration order. The engine has to come before the two objects, whose
    // Create calls are not handed one.
    Engine engine;
    Transform& parent = SceneObject::Create("parent")->GetTransform();
    Transform& object = SceneObject::Create("object")->GetTransform();
};

TEST_F(TransformTweensTest, MovesAndScalesReachTheirEnds)
{
    TransformTweens::Move(object, {12, 2, 0}, 1.0f).SetEase(Ease::Linear);
    engine.StepFrames(2);
    ExpectNear(object.Position(), {11, 1, 0});
    engine.StepFrames(2);
    ExpectNear(object.Position(), {12, 2, 0});

    // Only the ends are compared from here on, so the ease does not matter. The two tweens drive
    // different properties and share the same four frames.
    TransformTweens::LocalMove(object, {0, 0, 4}, 1.0f);
    TransformTweens::Scale(object, 0.0f, 1.0f);
    engine.StepFrames(4);
    ExpectNear(object.LocalPosition(), {0, 0, 4});
    ExpectNear(object.LocalScale(), {0, 0, 0});
}

TEST_F(TransformTweensTest, RotateTakesTheShortWayOrTheAnglesAsGiven)
{
    TransformTweens::Rotate(object, glm::vec3(0, 270, 0), 1.0f).SetEase(Ease::Linear);
    engine.StepFrames(2);
    // 270 degrees is the same facing as -90, so the short way passes -45 at half time.
    ExpectSameRotation(object.Rotation(), Transform::Euler({0, -45, 0}));
    engine.StepFrames(2);
    ExpectSameRotation(object.Rotation(), Transform::Euler({0, 270, 0}));

    // Back to no rotation, so that the next tween covers the full 270 degrees as given and stands
    // at 135 halfway, not at -45.
    object.SetRotation(Transform::Euler({0, 0, 0}));
    TransformTweens::LocalRotate(object, glm::vec3(0, 270, 0), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    engine.StepFrames(2);
    ExpectSameRotation(object.LocalRotation(), Transform::Euler({0, 135, 0}));
    engine.StepFrames(2);
    ExpectSameRotation(object.LocalRotation(), Transform::Euler({0, 270, 0}));

    const glm::quat end = Transform::Euler({30, 60, 0});
    TransformTweens::Rotate(object, end, 1.0f);
    engine.StepFrames(4);
    ExpectSameRotation(object.Rotation(), end);
}

TEST_F(TransformTweensTest, RotateByAddsAboutWorldOrOwnAxes)
{
    Transform& world = SceneObject::Create("world")->GetTransform();
    Transform& local = SceneObject::Create("local")->GetTransform();
    // Starting tipped makes the order of multiplication matter. From no rotation both spaces would
    // give the same result and the test could not tell them apart.
    const glm::quat tipped = Transform::Euler({90, 0, 0});
    world.SetRotation(tipped);
    local.SetRotation(tipped);
    TransformTweens::RotateBy(world, {0, 90, 0}, 1.0f, TweenSpace::World);
    TransformTweens::RotateBy(local, {0, 90, 0}, 1.0f, TweenSpace::Local);
    engine.StepFrames(4);
    // A turn about the world's axes multiplies from the left, one about the object's own axes from
    // the right.
    ExpectSameRotation(world.Rotation(), Transform::Euler({0, 90, 0}) * tipped);
    ExpectSameRotation(local.Rotation(), tipped * Transform::Euler({0, 90, 0}));

    // A full turn really turns: halfway it faces backwards.
    Transform& spinner = SceneObject::Create("spinner")->GetTransform();
    // One loop is eight frames, so four frames make -180 degrees, which is the same rotation as
    // 180. Blending from the start rotation to the end rotation would not move at all, since a
    // full turn ends where it began.
    TransformTweens::RotateBy(spinner, {0, 0, -360}, 2.0f, TweenSpace::Local).SetEase(Ease::Linear).SetLoops(-1);
    engine.StepFrames(4);
    ExpectSameRotation(spinner.LocalRotation(), Transform::Euler({0, 0, 180}));
}

TEST_F(TransformTweensTest, LocalMoveByAddsUpWithOtherMoves)
{
    // Both tweens drive the same position, so they have to add their own change each frame;
    // writing absolute positions would wipe out the other's move. After four frames y is at its
    // peak of 1 and x has arrived at 2. The backward loop then takes y to 0 and leaves x alone.
    TransformTweens::LocalMoveBy(object, {0, 1, 0}, 1.0f).SetEase(Ease::InOutFlash).SetLoops(2, LoopType::Yoyo);
    TransformTweens::LocalMoveBy(object, {2, 0, 0}, 1.0f).SetEase(Ease::Linear);
    engine.StepFrames(4);
    ExpectNear(object.LocalPosition(), {2, 1, 0});
    engine.StepFrames(4);
    ExpectNear(object.LocalPosition(), {2, 0, 0});
}

TEST_F(TransformTweensTest, JumpHopsToItsEnd)
{
    TransformTweens::Jump(object, {14, 0, 0}, 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    engine.StepFrames(2);
    ExpectNear(object.Position(), {12, 2, 0}); // the top of the hop, halfway across
    engine.StepFrames(2);
    ExpectNear(object.Position(), {14, 0, 0});

    // Two hops in one second give each hop two frames, so a single frame reaches the first top: x
    // has gone a quarter of the way from 14 to 10, and the height is the full 1.
    TransformTweens::Jump(object, {10, 0, 0}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    engine.Step();
    ExpectNear(object.Position(), {13, 1, 0}); // the top of the first hop
    engine.Step();
    ExpectNear(object.Position(), {12, 0, 0}); // down between the hops
    engine.StepFrames(2);
    ExpectNear(object.Position(), {10, 0, 0});
}

TEST_F(TransformTweensTest, LocalJumpHopsInTheParentsSpace)
{
    parent.SetLocalScale(glm::vec3(2.0f));
    object.SetLocalPosition({4, 0, 0});
    TransformTweens::LocalJump(object, {0, 0, 0}, 1.0f, 1, 1.0f).SetEase(Ease::Linear);
    engine.StepFrames(2);
    ExpectNear(object.LocalPosition(), {2, 1, 0});
    // The hop is measured in the parent's units: local (2, 1, 0), doubled by the parent's scale
    // and moved by its position, is (10 + 4, 2, 0).
    ExpectNear(object.Position(), {14, 2, 0});
    engine.StepFrames(2);
    ExpectNear(object.LocalPosition(), {0, 0, 0});
}

TEST_F(TransformTweensTest, PathRunsAtEvenSpeedThroughItsPoints)
{
    // From (10, 0, 0): 3 along x, then 4 along y; 7 units in all.
    const std::vector<glm::vec3> points = {{13, 0, 0}, {13, 4, 0}};
    // Seven seconds for 7 units is one unit a second. Sharing the time equally between the two
    // segments would instead cover about 1.29 units in the first 1.5 seconds.
    Tween path = TransformTweens::Path(object, points, 7.0f).SetEase(Ease::Linear);
    engine.StepFrames(6); // 1.5 units
    ExpectNear(object.Position(), {11.5f, 0, 0});
    engine.StepFrames(10); // 4 units
    ExpectNear(object.Position(), {13, 1, 0});
    engine.StepFrames(12);
    ExpectNear(object.Position(), {13, 4, 0});
    EXPECT_FALSE(path.IsActive());

    // The repeated point makes a segment of length zero, which must neither stall the path nor
    // spoil its positions.
    const std::vector<glm::vec3> localPoints = {{0, 0, 2}, {0, 0, 2}, {1, 0, 2}};
    TransformTweens::LocalPath(object, localPoints, 1.0f);
    engine.StepFrames(4);
    ExpectNear(object.LocalPosition(), {1, 0, 2});
}

TEST_F(TransformTweensTest, ShakesComeBackToRestAndRepeatWithTheSeed)
{
    // Seeds the engine's random numbers just before the shake is made and puts the scale back to
    // 1, so two runs with one seed start alike and can be compared exactly.
    const auto shake = [&](std::uint32_t seed) {
        engine.Random().InitState(seed);
        object.SetLocalScale(glm::vec3(1.0f));
        TransformTweens::ShakeScale(object, 1.0f, glm::vec3(0.5f), 10, 60.0f, false);
        std::vector<glm::vec3> seen;
        for (int frame = 0; frame < 4; ++frame) {
            engine.Step();
            seen.push_back(object.LocalScale());
        }
        return seen;
    };
    const std::vector<glm::vec3> first = shake(7);
    EXPECT_EQ(shake(7), first);
    EXPECT_NE(shake(8), first);
    // The fourth frame is the end of the shake and is checked on its own below. Before it, the
    // offset may be at most the diagonal of 0.5 on three axes, about 0.87.
    for (int frame = 0; frame < 3; ++frame) {
        const float offset = glm::length(first[frame] - glm::vec3(1.0f));
        EXPECT_GT(offset, 0.0f);
        EXPECT_LE(offset, glm::length(glm::vec3(0.5f)) + 1e-5f);
    }
    ExpectNear(first.back(), glm::vec3(1.0f));

    const glm::quat start = Transform::Euler({0, 30, 0});
    object.SetLocalRotation(start);
    TransformTweens::ShakeRotation(object, 1.0f, glm::vec3(40.0f), 10, 90.0f, true);
    engine.StepFrames(2);
    // The dot product is the cosine of half the angle between the rotations, so this asks for a
    // turn of more than about half a degree.
    EXPECT_LT(std::abs(glm::dot(object.LocalRotation(), start)), 0.99999f);
    engine.StepFrames(2);
    ExpectSameRotation(object.LocalRotation(), start);
}

TEST_F(TransformTweensTest, StopsWhenItsObjectIsDestroyed)
{
    Tween move = TransformTweens::Move(object, {0, 5, 0}, 1.0f);
    Tween path = TransformTweens::Path(object, std::vector<glm::vec3>{{0, 9, 0}}, 1.0f);
    engine.Step();
    engine.DestroyImmediate(object.GetSceneObject());
    // The object reference dangles by now, so only the handles are asked. A tween still running
    // would write to the destroyed transform in this step.
    engine.Step();
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(path.IsActive());
    EXPECT_EQ(Tweens::KillTarget(&parent), 0);
}

} // namespace
