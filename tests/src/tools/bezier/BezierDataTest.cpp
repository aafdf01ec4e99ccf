/*
 * Pins down the numbers of a Bezier path: evaluation, nearest-point search, movement over a
 * distance, editing, and a controller that carries an object along it. The default path has seven
 * points on the z axis, at -1, 1, 2, 4, 6, 7 and 9. Every third point is an anchor and those
 * between are tangents; a segment is named by the index of its first anchor, here 0 or 3.
 * Rotations and scales are kept one per anchor, so adding or removing an anchor changes three
 * points but one rotation and one scale.
 */
#include "tools/bezier/BezierCurve.h"
#include "tools/bezier/BezierData.h"
#include "tools/bezier/BezierMovementController.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <fmt/format.h>
#include "tests/support/GlmExpect.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Orvex::TechArt::Tools::Bezier;

using engine::testing::ExpectNear;

namespace {

// Returns the text of an std::out_of_range, or "no error" when the call returns normally. Other
// exceptions pass through and fail the test, so comparing with "no error" is enough to check that
// a call was refused.
template <class Call>
std::string OutOfRangeMessage(Call call)
{
    try {
        call();
    } catch (const std::out_of_range& error) {
        return error.what();
    }
    return "no error";
}

class BezierDataTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the engine exists before the object and the
    // path made in it.
    engine::Engine engine;
    engine::SceneObject* object = engine::SceneObject::Create("Path");
    BezierData* path = object->AddComponent<BezierData>();
    BezierTransform& curve() { return path->GetBezierTransform(); }
};

TEST_F(BezierDataTest, DefaultPathEvaluatesAlongZAndClampsT)
{
    // With z at -1, 1, 2 and 4, the middle of the first segment is (-1 + 3*1 + 3*2 + 4) / 8 = 1.5.
    ExpectNear(curve().GetPosition(0, 0.5f), {0, 0, 1.5f});
    ExpectNear(curve().GetPosition(0, 2.0f), {0, 0, 4});
    EXPECT_EQ(path->Points().size(), 7u);
    EXPECT_EQ(path->Rotations().size(), 3u);
    EXPECT_EQ(path->Scales().size(), 3u);
}

TEST_F(BezierDataTest, NearestSampleIsTheLastSingleFloatStepBelowOne)
{
    int samples = 0;
    float last = 0.0f;
    // Adds up the step in single precision. The rounding leaves the sum just below 1, so the loop
    // makes a 101st pass and the last sample is 0.99999934. A target beyond the segment's end
    // therefore gets that value and not 1.
    for (float t = 0.0f; t < 1.0f; t += BezierCurve::SampleStep, ++samples) last = t;
    EXPECT_EQ(samples, 101);
    EXPECT_FLOAT_EQ(last, 0.99999934f);
    EXPECT_EQ(curve().GetT(0, {0, 0, 4.5f}), last);
}

TEST_F(BezierDataTest, SharedAnchorGoesToTheLaterSegmentAndTiesToTheEarlier)
{
    // z = 4 ends one segment and starts the next. The first segment's last sample falls just short
    // of it, while the second one's first sample hits it exactly and so is nearer.
    const InterpolationData onAnchor = curve().GetInterpolation({0, 0, 4});
    EXPECT_EQ(onAnchor.Index, 3);
    EXPECT_EQ(onAnchor.Value, 0.0f);

    // Every sample of both segments lies at one distance: the first sample of the first segment wins.
    path->Points().assign(7, glm::vec3(1, 2, 3));
    const InterpolationData tie = curve().GetInterpolation({0, 0, 0});
    EXPECT_EQ(tie.Index, 0);
    EXPECT_EQ(tie.Value, 0.0f);
}

TEST_F(BezierDataTest, MovePastTheEndStopsOnTheLastSegment)
{
    const MovementData start = curve().GetMovementData({0, 0, -1});
    EXPECT_EQ(start.TotalProgress, 0.0f);
    // The path covers 10 units, so 100 overshoots it. The result stays on segment 3 with value 1
    // and does not name the final anchor, 6, as a segment.
    const MovementData end = curve().Move(start, 100.0f, 0.1f);
    EXPECT_EQ(end.Interpolation.Index, 3);
    EXPECT_EQ(end.Interpolation.Value, 1.0f);
    EXPECT_EQ(end.TotalProgress, 1.0f);
    ExpectNear(end.Point.Position, {0, 0, 9});
}

TEST_F(BezierDataTest, MoveCoversTheAskedDistance)
{
    const MovementData start = curve().GetMovementData({0, 0, -1});
    // Starting at z = -1, a distance of 3 leads to z = 2, still in the first of two segments,
    // hence a total progress under one half.
    const MovementData moved = curve().Move(start, 3.0f, 0.01f);
    EXPECT_EQ(moved.Interpolation.Index, 0);
    EXPECT_NEAR(moved.Point.Position.z, 2.0f, 0.1f);
    EXPECT_GT(moved.TotalProgress, 0.0f);
    EXPECT_LT(moved.TotalProgress, 0.5f);
}

TEST_F(BezierDataTest, StepsThatCannotMoveTheParameterAreRefused)
{
    const MovementData start = curve().GetMovementData({0, 0, -1});
    // 1e-9 does lie between 0 and 1 but is refused as well: in single precision, adding it to a
    // value near 1 changes nothing, so the parameter would stop advancing.
    for (const float step : {1.5f, 0.0f, -0.25f, 1e-9f}) {
        EXPECT_EQ(OutOfRangeMessage([&] { curve().Move(start, 1.0f, step); }),
            "Step is out of it's range (0, 1): " + fmt::format("{}", step) + "!");
        // MoveThrough differs from Move for steps above 1: it accepts them and simply has nothing
        // to report.
        EXPECT_EQ(OutOfRangeMessage([&] { path->MoveThrough(step, [](int, auto&, auto&, auto&) {}); }),
            step > 1.0f ? "no error" : "Step is out of it's range (0, 1): " + fmt::format("{}", step) + "!");
    }
    EXPECT_EQ(OutOfRangeMessage([&] { curve().Move(start, 1.0f, 0.0f); }), "Step is out of it's range (0, 1): 0!");
}

TEST_F(BezierDataTest, MoveThroughReportsEveryStepButTheSegmentStarts)
{
    std::vector<std::pair<int, glm::vec3>> calls;
    path->MoveThrough(0.25f, [&](int from, const glm::vec3& position, const glm::quat&, const glm::vec3& scale) {
        calls.emplace_back(from, position);
        ExpectNear(scale, {1, 1, 1});
    });
    ASSERT_EQ(calls.size(), 8u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // A step of 0.25 gives four calls per segment, at 0.25, 0.5, 0.75 and 1. Call 5, for
        // example, belongs to segment 3 at 0.5.
        const int from = i < 4 ? 0 : 3;
        EXPECT_EQ(calls[i].first, from);
        ExpectNear(calls[i].second, curve().GetPosition(from, 0.25f * static_cast<float>(i % 4 + 1)));
    }
    ExpectNear(calls.back().second, {0, 0, 9});

    calls.clear();
    path->MoveThrough(2.0f, [&](int from, const glm::vec3& position, auto&, auto&) { calls.emplace_back(from, position); });
    EXPECT_TRUE(calls.empty());
}

TEST_F(BezierDataTest, AnchorSetterCarriesItsTangents)
{
    // The anchor moves by (1, 0, 0), and both its tangents move by the same amount. An end anchor,
    // as below, has just one tangent to take along.
    curve().SetControlPosition(3, {1, 0, 4});
    ExpectNear(path->Points()[2], {1, 0, 2});
    ExpectNear(path->Points()[4], {1, 0, 6});

    curve().SetControlPosition(0, {0, 1, -1});
    ExpectNear(path->Points()[1], {0, 1, 1});
    ExpectNear(path->Points()[2], {1, 0, 2});

    curve().SetControlPosition(6, {0, 0, 10});
    ExpectNear(path->Points()[5], {0, 0, 8});
    ExpectNear(path->Points()[4], {1, 0, 6});
}

TEST_F(BezierDataTest, TangentSettersMirrorTheOppositeTangent)
{
    // Forward tangent of the middle anchor: the backward one turns opposite, keeping its length 2.
    curve().SetControlPosition(4, {3, 0, 4});
    ExpectNear(path->Points()[4], {3, 0, 4});
    ExpectNear(path->Points()[2], {-2, 0, 4});

    // The first anchor's forward tangent and the last anchor's backward tangent have no opposite.
    curve().SetControlPosition(1, {0, 5, -1});
    curve().SetControlPosition(5, {0, 5, 9});
    ExpectNear(path->Points()[2], {-2, 0, 4});
    ExpectNear(path->Points()[4], {3, 0, 4});

    // The new backward tangent points straight down z with length 1. The forward one turns to face
    // the other way but keeps its own length of 3, so it lands at 4 + 3 = 7.
    curve().SetControlPosition(2, {0, 0, 3});
    ExpectNear(path->Points()[4], {0, 0, 7});
}

TEST_F(BezierDataTest, AddControlPointSplitsTheSegment)
{
    int told = 0;
    path->SubscribeOnChanges([&] { ++told; });
    // The neighbours of the new anchor then have scales 1 and 3, which makes the expected mean 2.
    path->Scales()[1] = {3, 3, 3};
    path->AddControlPoint(0, {0, 0, 1.5f});
    EXPECT_EQ(path->Points().size(), 10u);
    EXPECT_EQ(path->Rotations().size(), 4u);
    ASSERT_EQ(path->Scales().size(), 4u);
    ExpectNear(path->Points()[3], {0, 0, 1.5f}, 0.05f);
    // The new anchor's scale is the mean of its neighbours, then smoothed between them.
    ExpectNear(path->Scales()[1], {2, 2, 2});
    EXPECT_EQ(told, 1);
}

TEST_F(BezierDataTest, RemovingTheLastInnerAnchorKeepsTheLayoutAndTellsListeners)
{
    int told = 0;
    path->SubscribeOnChanges([&] { ++told; });
    path->RemoveControlPoint(3);
    ASSERT_EQ(path->Points().size(), 4u);
    EXPECT_EQ(path->Rotations().size(), 2u);
    EXPECT_EQ(path->Scales().size(), 2u);
    ExpectNear(path->Points()[0], {0, 0, -1});
    ExpectNear(path->Points()[3], {0, 0, 9});
    EXPECT_EQ(told, 1);

    // One segment is the least a path keeps.
    EXPECT_NE(OutOfRangeMessage([&] { path->RemoveControlPoint(0); }), "no error");
    EXPECT_EQ(path->Points().size(), 4u);
    EXPECT_EQ(told, 1);
}

TEST_F(BezierDataTest, RemovingAnEndAnchorTakesItsTangentAndTheFacingOne)
{
    int told = 0;
    path->SubscribeOnChanges([&] { ++told; });
    // Points 0, 1 and 2 go together, so the old anchor 3 becomes the start of the path.
    path->RemoveControlPoint(0);
    ASSERT_EQ(path->Points().size(), 4u);
    ExpectNear(path->Points()[0], {0, 0, 4});
    ExpectNear(path->Points()[3], {0, 0, 9});

    path->Reset();
    path->RemoveControlPoint(6);
    ASSERT_EQ(path->Points().size(), 4u);
    ExpectNear(path->Points()[0], {0, 0, -1});
    ExpectNear(path->Points()[3], {0, 0, 4});
    EXPECT_EQ(path->Rotations().size(), 2u);
    // One call for each removal. Reset tells nobody, but it keeps the subscription.
    EXPECT_EQ(told, 2);

    EXPECT_NE(OutOfRangeMessage([&] { path->RemoveControlPoint(2); }), "no error");
}

TEST_F(BezierDataTest, ButifySmoothsAroundAnInnerAnchor)
{
    // Here v = ((2, 0, 5) + (2, 0, -5)) / 4 = (1, 0, 0), which is added to both outer anchors to
    // give points 1 and 5. The anchor's own tangents end up 2.5 to either side along z, a quarter
    // of the distance from a to g. Its scale becomes the mean of 1 and 3, and its rotation half of
    // the 90 degrees set on the first anchor.
    path->Points()[3] = {2, 0, 4};
    path->Rotations()[0] = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    path->Scales()[2] = {3, 3, 3};
    path->Butify(3);
    // v = ((d - a) + (d - g)) / 4 with a = (0,0,-1), d = (2,0,4), g = (0,0,9).
    ExpectNear(path->Points()[1], {1, 0, -1});
    ExpectNear(path->Points()[5], {1, 0, 9});
    ExpectNear(path->Points()[4], {2, 0, 6.5f});
    ExpectNear(path->Points()[2], {2, 0, 1.5f});
    ExpectNear(path->Scales()[1], {2, 2, 2});
    EXPECT_NEAR(glm::degrees(glm::angle(path->Rotations()[1])), 45.0f, 1e-3f);
}

TEST_F(BezierDataTest, ButifyOfAnEndNeedsTwoSegmentsAndChangesNothingOtherwise)
{
    // Leaves a single segment, one too few for smoothing an end. The copy taken next shows that
    // the refusal comes before any point is touched.
    path->RemoveControlPoint(3);
    const std::vector<glm::vec3> before = path->Points();
    int told = 0;
    path->SubscribeOnChanges([&] { ++told; });
    EXPECT_NE(OutOfRangeMessage([&] { path->Butify(0); }), "no error");
    EXPECT_EQ(path->Points(), before);
    EXPECT_EQ(told, 0);
}

TEST_F(BezierDataTest, MovementControllerFollowsThePathAtItsOffset)
{
    engine::SceneObject* mover = engine::SceneObject::Create("Mover");
    mover->GetTransform().SetPosition({0, 0, -1});
    // Construction already places the mover at the nearest path point plus the offset, before any
    // Move.
    BezierMovementController controller(*path, mover->GetTransform(), {1, 0, 0});
    ExpectNear(mover->GetTransform().Position(), {1, 0, -1});
    EXPECT_EQ(controller.Progress(), 0.0f);

    // z is the distance to travel along the path, while x and y are added to the offset. The
    // offset therefore becomes (1, 0.5, 0), and the 100 units end at the last anchor.
    controller.Move({0, 0.5f, 100.0f}, 0.05f);
    EXPECT_EQ(controller.Progress(), 1.0f);
    ExpectNear(mover->GetTransform().Position(), {1, 0.5f, 9});
    ExpectNear(controller.Offset(), {1, 0.5f, 0});

    EXPECT_EQ(OutOfRangeMessage([&] { controller.Move({0, 0, -1}, 0.1f); }), "Distance (dP.z = -1) can't be negative!");
}

} // namespace
