/*
 * Checks Transform's rotation helpers, parenting, space conversions and change tracking on live
 * scene objects. Look rotations are judged by where they send axis vectors. The second fixture
 * builds a small hierarchy to find out which nodes learn of a change, through ChangeCount or
 * ParentChanged. Its randomised test compares the poses Transform reports with WorldFromLocals,
 * which recomputes them from local values, so a stale cached pose shows up as a difference.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include "tests/support/GlmExpect.h"

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

using engine::testing::ExpectNear;

class TransformTest : public ::testing::Test {
protected:
    // Declared first so that it exists when the initialisers below create their objects, and is
    // destroyed last.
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
    // Each x lies within 90 degrees of level. An x of 100 would have a second reading, 80 with y
    // and z turned by 180, and might not come back as written.
    const glm::vec3 cases[] = {{10, 20, 30}, {350, 45, 0}, {0, 270, 180}, {30, 0, 300}};
    for (const glm::vec3& degrees : cases) ExpectNear(Transform::ToEuler(Transform::Euler(degrees)), degrees, 1e-2f);
    // Straight down: only the sum of y and z is defined; it reads back with z at 0.
    const glm::vec3 down = Transform::ToEuler(Transform::Euler({90, 30, 20}));
    // Many pairs of y and z give this same orientation, so the effect on a vector is compared
    // instead of the angles.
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
    // The offset is 4 along world z. The parent's quarter turn about y maps its own x to world -z,
    // so that is -4 locally, and its scale of 2 halves it to -2.
    ExpectNear(child.LocalPosition(), {-2, 0, 0});
    ExpectNear(child.LossyScale(), {1, 1, 1});
    ExpectNear(child.Forward(), {0, 0, 1});

    child.SetParent(nullptr, true);
    ExpectNear(child.Position(), {10, 0, 4});

    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), {10, 0, 4});
    // The same numbers now mean another place: scaled to (20, 0, 8), turned to (8, 0, -20) and
    // moved to (18, 0, -20).
    ExpectNear(child.Position(), parent.TransformPoint({10, 0, 4}));
}

TEST_F(TransformTest, PointsVectorsAndDirections)
{
    parent.SetPosition({1, 2, 3});
    parent.SetRotation(Transform::Euler({0, 0, 90}));
    parent.SetLocalScale({2, 1, 1});
    // Scale, then turn, then move: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (1, 4, 3).
    // The vector below leaves out the move, and the direction the scale as well.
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
    // Accepting this would close a loop of parents, so the call must leave both links as they
    // were.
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


// grandparent ─ parent ─ child ─ grandchild, and a sibling of the child.
class TransformChangeTest : public ::testing::Test {
protected:
    TransformChangeTest()
    {
        parent.SetParent(&grandparent);
        child.SetParent(&parent);
        grandchild.SetParent(&child);
        sibling.SetParent(&parent);
    }

    Engine engine;
    Transform& grandparent = SceneObject::Create("grandparent")->GetTransform();
    Transform& parent = SceneObject::Create("parent")->GetTransform();
    Transform& child = SceneObject::Create("child")->GetTransform();
    Transform& grandchild = SceneObject::Create("grandchild")->GetTransform();
    Transform& sibling = SceneObject::Create("sibling")->GetTransform();
    Transform& elsewhere = SceneObject::Create("elsewhere")->GetTransform();
};

TEST_F(TransformChangeTest, AChangeOfTheWorldPoseCountsOnceUntilTheNextLook)
{
    struct Case {
        const char* what;
        std::function<void()> change;
        // True also when the child keeps its world pose but gets a new parent.
        bool changesChild;
    };
    // In turn, on the same objects.
    const Case cases[] = {
        {"sibling moved", [&] { sibling.SetLocalPosition({9, 9, 9}); }, false},
        {"grandchild moved", [&] { grandchild.SetLocalPosition({9, 9, 9}); }, false},
        {"sibling order", [&] { child.SetAsLastSibling(); }, false},
        {"same parent again", [&] { child.SetParent(&parent); }, false},
        {"local move", [&] { child.SetLocalPosition({1, 2, 3}); }, true},
        {"world move", [&] { child.SetPosition({4, 0, 0}); }, true},
        {"turn", [&] { child.SetLocalEulerAngles({0, 30, 0}); }, true},
        {"scale", [&] { child.SetLocalScale({2, 2, 2}); }, true},
        {"several changes", [&] { child.SetLocalPosition({0, 1, 0}); child.SetRotation(Transform::Euler({10, 0, 0})); }, true},
        {"parent moved", [&] { parent.SetLocalPosition({0, 0, 5}); }, true},
        {"grandparent turned", [&] { grandparent.SetEulerAngles({0, 0, 45}); }, true},
        {"re-parented in place", [&] { child.SetParent(&elsewhere, true); }, true},
        {"re-parented", [&] { child.SetParent(&sibling, false); }, true},
        {"new parent moved", [&] { sibling.SetLocalPosition({0, 3, 0}); }, true},
    };
    // Order matters: the sibling's move is expected to leave the child alone in the first row but
    // to reach it in the last, after the child was put under it. The counts are compared for
    // inequality, so a row may raise the count by more than one.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::uint32_t seen = child.ChangeCount();
        test.change();
        EXPECT_EQ(child.ChangeCount() != seen, test.changesChild);
        // Looked at: nothing new until the next change.
        const std::uint32_t now = child.ChangeCount();
        // Reading may refresh a cached pose, and that must not pass for a change.
        child.Position();
        EXPECT_EQ(child.ChangeCount(), now);
    }
}

TEST_F(TransformChangeTest, ALookWhileAParentWaitsToBeReadStillSeesTheNextChange)
{
    parent.SetLocalPosition({1, 0, 0});
    const std::uint32_t seen = grandchild.ChangeCount(); // nothing read the poses in between
    // The grandchild's pose is already out of date here, and a change signal that stopped at nodes
    // already marked would miss this second move.
    parent.SetLocalPosition({2, 0, 0});
    EXPECT_NE(grandchild.ChangeCount(), seen);
    ExpectNear(grandchild.Position(), {2, 0, 0});
}

// Reference world pose from the local values alone, walking up every time.
glm::mat4 WorldFromLocals(const Transform& transform)
{
    glm::mat4 world(1.0f);
    for (const Transform* t = &transform; t; t = t->Parent()) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), t->LocalPosition()) * glm::mat4_cast(t->LocalRotation());
        // The walk goes from the node upwards, so each ancestor's matrix is multiplied in from the
        // left. glm::scale applies the scale on the right, which makes a local matrix translation
        // * rotation * scale.
        world = glm::scale(local, t->LocalScale()) * world;
    }
    return world;
}

TEST_F(TransformChangeTest, CachedWorldPosesFollowEveryChangeAtAnyDepth)
{
    Transform* nodes[] = {&grandparent, &parent, &child, &grandchild, &sibling, &elsewhere};
    // A fixed seed yields the same numbers on each run, so a reported round can be replayed.
    std::mt19937 random(7);
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    // From -5 to 4.95 in steps of 0.05.
    const auto value = [&] { return static_cast<float>(pick(200)) / 20.0f - 5.0f; };
    for (int round = 0; round < 300; ++round) {
        Transform& node = *nodes[pick(6)];
        switch (pick(5)) {
        case 0: node.SetLocalPosition({value(), value(), value()}); break;
        case 1: node.SetPosition({value(), value(), value()}); break;
        case 2: node.SetLocalEulerAngles({value() * 30, value() * 30, value() * 30}); break;
        // Factors stay between 1 and 2: a zero scale would have no inverse for the checks below.
        case 3: node.SetLocalScale({1 + std::abs(value()) / 5, 1, 1 + std::abs(value()) / 5}); break;
        // The pick may be the node itself or one below it. Such a link has to be refused, or
        // WorldFromLocals would walk in a circle for ever.
        default: node.SetParent(pick(3) == 0 ? nullptr : nodes[pick(6)], pick(2) == 0); break;
        }
        // Some poses go unread for a while, so stale ones have a chance to show.
        const Transform& read = *nodes[pick(6)];
        const glm::mat4 expected = WorldFromLocals(read);
        ExpectNear(read.Position(), glm::vec3(expected[3]), 1e-3f);
        ExpectNear(read.TransformVector({1, 1, 1}), glm::vec3(expected * glm::vec4(1, 1, 1, 0)), 1e-3f);
        ExpectNear(read.InverseTransformPoint(glm::vec3(expected[3])), {0, 0, 0}, 1e-3f);
        // Stops at the first bad round, since later rounds would build on the same broken state.
        if (::testing::Test::HasFailure()) FAIL() << "round " << round;
    }
}

TEST_F(TransformChangeTest, ReParentingTellsTheMovedSubtreeOnly)
{
    std::vector<std::string> told;
    for (Transform* t : {&grandparent, &parent, &child, &grandchild, &sibling})
        t->ParentChanged.Add([&told, t] { told.push_back(t->GetSceneObject().Name()); });

    child.SetParent(&elsewhere);
    // Neither naming the same parent again nor reordering siblings may tell anyone.
    child.SetParent(&elsewhere);
    child.SetAsFirstSibling();
    EXPECT_THAT(told, ::testing::ElementsAre("child", "grandchild"));
}

} // namespace
