/*
 * Tests the math and bounds helpers with values that can be worked out by hand: curve points,
 * interpolation, the scale that fits one box into another, and the world-space box around an
 * object with its children. The bounds tests build small scene trees, using AddMesh for objects
 * that draw a mesh. Bounds are written as centre and size, not as two corners.
 */
#include "framework/helpers/MathExtension.h"
#include "framework/helpers/SceneObjectTools.h"
#include "framework/helpers/TransformTools.h"
#include "framework/helpers/VectorExtension.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

using namespace Orvex::Core::Utils;
using engine::Bounds;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected)
{
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "component " << i;
}

// A drawn mesh spanning `local`: its two corners are enough for the bounds.
engine::MeshRenderer* AddMesh(engine::SceneObject& object, const Bounds& local)
{
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({local.Min(), local.Max()});
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    return object.AddComponent<engine::MeshRenderer>();
}

TEST(MathHelpersTest, BezierPointClampsItsParameter)
{
    const glm::vec3 p0(0, 0, 0), p1(1, 2, 0), p2(2, 0, 0);
    // Halfway the weights are 0.25, 0.5 and 0.25, so x is 0.5 * 1 + 0.25 * 2 = 1 and y is 0.5 * 2
    // = 1.
    ExpectNear(VectorExtension::GetBezierCurvePoint(p0, p1, p2, 0.5f), {1, 1, 0});
    ExpectNear(VectorExtension::GetBezierCurvePoint(p0, p1, p2, -1.0f), p0);
    ExpectNear(VectorExtension::GetBezierCurvePoint(p0, p1, p2, 7.0f), p2);
    EXPECT_EQ(VectorExtension::GetBezierCurvePoint(glm::vec2(0), glm::vec2(2), glm::vec2(4), 0.25f), glm::vec2(1));
}

TEST(MathHelpersTest, DoubleLerpClampsItsParameter)
{
    // A float cannot hold 1e12 exactly, so this also shows that the interpolation is done in
    // double.
    EXPECT_DOUBLE_EQ(MathExtension::Lerp(1e12, 3e12, 0.5f), 2e12);
    EXPECT_DOUBLE_EQ(MathExtension::Lerp(10.0, 20.0, 2.0f), 20.0);
    EXPECT_DOUBLE_EQ(MathExtension::Lerp(10.0, 20.0, -1.0f), 10.0);
}

TEST(MathHelpersTest, FittingScaleIsTheTightestAxis)
{
    const Bounds border{{0, 0, 0}, {1, 1, 1}};
    // Only sizes count: the model is centred at 5, but 1 / 2 gives 0.5 all the same.
    EXPECT_FLOAT_EQ(TransformTools::Calculate3DObjectScale({{5, 5, 5}, {2, 2, 2}}, border), 0.5f);
    // The axes allow 2, 0.25 and 1; the smallest wins, so that no side sticks out.
    EXPECT_FLOAT_EQ(TransformTools::Calculate3DObjectScale({{}, {0.5f, 4, 1}}, border), 0.25f);
    // A flat model is fitted by the axes it has.
    EXPECT_FLOAT_EQ(TransformTools::Calculate3DObjectScale({{}, {2, 0, 4}}, {{}, {1, -8, 1}}), 0.25f);
    // With no size on any axis there is nothing to fit, and the scale stays 1.
    EXPECT_FLOAT_EQ(TransformTools::Calculate3DObjectScale({}, border), 1.0f);
}

TEST(MathHelpersTest, ObjectBoundsJoinWhatTheActiveRenderersDrawInWorldSpace)
{
    engine::Engine engine;
    engine::SceneObject* model = engine::SceneObject::Create("Model");
    EXPECT_EQ(SceneObjectTools::GetObjectBounds(*model), Bounds{});

    model->GetTransform().SetPosition({10, 0, 0});
    AddMesh(*model, {{0, 0, 0}, {2, 2, 2}});
    engine::SceneObject* arm = engine::SceneObject::Create("Arm", &model->GetTransform());
    arm->GetTransform().SetLocalPosition({0, 3, 0});
    arm->GetTransform().SetLocalScale({2, 2, 2});
    // The doubled unit box sits 3 above the model, so it covers y from 2 to 4 and sets the top of
    // the result.
    AddMesh(*arm, {{0, 0, 0}, {1, 1, 1}});
    // A skinned renderer counts by its own box, reaching lowest here.
    auto* skin = engine::SceneObject::Create("Skin", &model->GetTransform())->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(std::make_shared<engine::Mesh>());
    // Covers y from -2 to -1. The assigned mesh has no vertices, so the extent can only come from
    // this box.
    skin->SetLocalBounds({{0, -1.5f, 0}, {1, 1, 1}});

    // None of these widen the box.
    engine::SceneObject* hidden = engine::SceneObject::Create("Hidden", &model->GetTransform());
    // Each of the following objects lies far out or lacks something it needs, so counting a
    // misplaced one by mistake would move the box visibly.
    AddMesh(*hidden, {{0, -50, 0}, {1, 1, 1}});
    hidden->SetActive(false);
    AddMesh(*engine::SceneObject::Create("Off", &model->GetTransform()), {{50, 0, 0}, {1, 1, 1}})->SetEnabled(false);
    AddMesh(*engine::SceneObject::Create("Flat", &model->GetTransform()), {{90, 0, 0}, {0, 0, 0}});
    engine::SceneObject::Create("NoFilter", &model->GetTransform())->AddComponent<engine::MeshRenderer>();
    auto* bare = engine::SceneObject::Create("SkinWithoutMesh", &model->GetTransform())->AddComponent<engine::SkinnedMeshRenderer>();
    bare->SetLocalBounds({{-70, 0, 0}, {1, 1, 1}});
    auto* line = engine::SceneObject::Create("Line", &model->GetTransform())->AddComponent<engine::LineRenderer>();
    line->SetPositions({{0, 0, 0}, {0, 80, 0}});

    const Bounds bounds = SceneObjectTools::GetObjectBounds(*model);
    // The model itself gives x from 9 to 11 and z from -1 to 1, the skin the lowest y and the arm
    // the highest.
    ExpectNear(bounds.Min(), {9, -2, -1});
    ExpectNear(bounds.Max(), {11, 4, 1});
}

TEST(MathHelpersTest, RotatedMeshesGiveTheirAxisAlignedHull)
{
    engine::Engine engine;
    engine::SceneObject* model = engine::SceneObject::Create("Model");
    model->GetTransform().SetLocalEulerAngles({0, 0, 45});
    AddMesh(*model, {{0, 0, 0}, {2, 2, 0}});
    // Turned by 45 degrees, the square of side 2 is as wide as its diagonal, 2 * sqrt(2) =
    // 2.828427. Being flat in z alone does not exclude a mesh.
    ExpectNear(SceneObjectTools::GetObjectBounds(*model).size, {2.828427f, 2.828427f, 0});
}

} // namespace
