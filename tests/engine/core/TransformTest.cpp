#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include "tests/support/GlmExpect.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

using namespace engine;

namespace {

using engine::testing::ExpectNear;

class TransformTest : public ::testing::Test {
protected:
    Engine engine;
    Transform& parent = SceneObject::Create("parent")->GetTransform();
    Transform& child = SceneObject::Create("child")->GetTransform();
};

TEST_F(TransformTest, EulerAnglesApplyZThenXThenY)
{
    const glm::quat rotation = Transform::Euler({90, 90, 0});
    // x 90 turns forward to down, then y 90 leaves down as it is.
    ExpectNear(rotation * glm::vec3(0, 0, 1), {0, -1, 0});
    // z first: a 90 roll turns right into up, then x 90 tips up into forward, then y 90 turns forward into right.
    ExpectNear(Transform::Euler({90, 90, 90}) * glm::vec3(1, 0, 0), {1, 0, 0});
    ExpectNear(Transform::Euler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360)
{
    const glm::vec3 cases[] = {{10, 20, 30}, {350, 45, 0}, {0, 270, 180}, {30, 0, 300}};
    for (const glm::vec3& degrees : cases) ExpectNear(Transform::ToEuler(Transform::Euler(degrees)), degrees, 1e-2f);
    // Straight down: only the sum of y and z is defined; it reads back with z at 0.
    const glm::vec3 down = Transform::ToEuler(Transform::Euler({90, 30, 20}));
    ExpectNear(Transform::Euler(down) * glm::vec3(1, 0, 0), Transform::Euler({90, 30, 20}) * glm::vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(down.z, 0.0f);
}

TEST_F(TransformTest, LookRotationPointsForwardWithUpAsClose)
{
    const glm::quat rotation = Transform::LookRotation({1, 0, 1}, {0, 1, 0});
    ExpectNear(rotation * glm::vec3(0, 0, 1), glm::normalize(glm::vec3(1, 0, 1)));
    ExpectNear(rotation * glm::vec3(0, 1, 0), {0, 1, 0});
    // Up parallel to forward still gives a valid rotation.
    ExpectNear(Transform::LookRotation({0, 1, 0}, {0, 1, 0}) * glm::vec3(0, 0, 1), {0, 1, 0});

    child.SetPosition({0, 0, 0});
    child.LookAt({0, 0, -5});
    ExpectNear(child.Forward(), {0, 0, -1});
}

TEST_F(TransformTest, ParentingKeepsTheWorldPoseOrTheLocalValues)
{
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Transform::Euler({0, 90, 0}));
    parent.SetLocalScale({2, 2, 2});
    child.SetPosition({10, 0, 4});

    child.SetParent(&parent, true);
    ExpectNear(child.Position(), {10, 0, 4});
    ExpectNear(child.LocalPosition(), {-2, 0, 0});
    ExpectNear(child.LossyScale(), {1, 1, 1});
    ExpectNear(child.Forward(), {0, 0, 1});

    child.SetParent(nullptr, true);
    ExpectNear(child.Position(), {10, 0, 4});

    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), {10, 0, 4});
    ExpectNear(child.Position(), parent.TransformPoint({10, 0, 4}));
}

TEST_F(TransformTest, PointsVectorsAndDirections)
{
    parent.SetPosition({1, 2, 3});
    parent.SetRotation(Transform::Euler({0, 0, 90}));
    parent.SetLocalScale({2, 1, 1});
    ExpectNear(parent.TransformPoint({1, 0, 0}), {1, 4, 3});
    ExpectNear(parent.TransformVector({1, 0, 0}), {0, 2, 0});
    ExpectNear(parent.TransformDirection({1, 0, 0}), {0, 1, 0});
    ExpectNear(parent.InverseTransformPoint({1, 4, 3}), {1, 0, 0});
    ExpectNear(parent.InverseTransformVector({0, 2, 0}), {1, 0, 0});
    ExpectNear(parent.InverseTransformDirection({0, 1, 0}), {1, 0, 0});
}

TEST_F(TransformTest, ParentUnderOwnChildIsRefused)
{
    child.SetParent(&parent);
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &parent);
}

TEST_F(TransformTest, ChildrenFindAndSiblingOrder)
{
    auto& a = SceneObject::Create("a", &parent)->GetTransform();
    auto& b = SceneObject::Create("b", &parent)->GetTransform();
    SceneObject::Create("leaf", &b);
    EXPECT_EQ(parent.ChildCount(), 2);
    EXPECT_EQ(parent.Find("b/leaf")->GetSceneObject().Name(), "leaf");
    EXPECT_EQ(parent.Find("b/none"), nullptr);
    b.SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    b.SetAsLastSibling();
    EXPECT_EQ(parent.GetChild(1), &b);
    EXPECT_EQ(&b.GetChild(0)->Root(), &parent);
}

} // namespace
