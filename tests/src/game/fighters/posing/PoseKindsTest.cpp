/*
 * Checks what sets the kinds of pose handle apart: the shapes that clamp a position, the reduced
 * rig of a bonus level, the centre that carries other handles, the chest that turns the body, and
 * the glide to the default pose. The clamp test builds bare components from a table and needs no
 * fighter. The others start with SetUpPlayer and drive the handles by finger or by setting their
 * transforms. Several set the IK weight and step the engine first, because the pose reaches the
 * rig during a step.
 */
#include "PosingFixture.h"

#include "game/fighters/posing/clamps/CircleClamp.h"
#include "game/fighters/posing/clamps/SquareClamp.h"

#include "engine/math/VectorMath.h"

using namespace posing_testing;

namespace {

// One row of the clamp table. The circle flag chooses which component is created, and center and
// plane go to its Setup before point is clamped.
struct ClampCase {
    const char* name;
    bool circle;
    Game::EMovePlane plane;
    glm::vec3 center;
    glm::vec3 point;
    glm::vec3 expected;
};

TEST(PoseClampTest, ClampsKeepTheirShapeInEachPlane)
{
    // No size is passed to Setup, so the defaults apply: radius 0.5 for the circle and 1 to each
    // side for the square. For a centre of (0, 1, 3), the point (1, 1, 3) is 1 away and comes back
    // to x = 0.5. The square clamps x and y in a fight but y and z in a bonus level, so (5, 5, 5)
    // becomes (1, 1, 5) or (5, 1, 1).
    const ClampCase cases[] = {
        {"circle, to the right", true, Game::EMovePlane::Fight, {0, 1, 3}, {1, 1, 3}, {0.5f, 1, 3}},
        {"circle, on its centre goes straight up", true, Game::EMovePlane::Fight, {0, 1, 3}, {0, 1, 3}, {0, 1.5f, 3}},
        {"circle, in a bonus level still in x-y", true, Game::EMovePlane::Bonus, {0, 1, 0}, {0, 0, 7}, {0, 0.5f, 7}},
        {"square, fight", false, Game::EMovePlane::Fight, {0, 0, 0}, {5, 5, 5}, {1, 1, 5}},
        {"square, bonus", false, Game::EMovePlane::Bonus, {0, 0, 0}, {5, 5, 5}, {5, 1, 1}},
        {"square, inside", false, Game::EMovePlane::Fight, {0, 0, 0}, {0.5f, -0.5f, 2}, {0.5f, -0.5f, 2}},
    };
    // The clamps are components on scene objects, so an engine has to exist before the first one
    // is created.
    engine::Engine engine;
    for (const ClampCase& c : cases) {
        engine::SceneObject* object = engine::SceneObject::Create(c.name);
        // The cast gives both branches of the conditional one common type, as the two clamp
        // pointers do not convert to each other.
        Game::AbstractClamp* clamp = c.circle ? static_cast<Game::AbstractClamp*>(object->AddComponent<Game::CircleClamp>())
                                              : object->AddComponent<Game::SquareClamp>();
        clamp->Setup(c.center, c.plane);
        const glm::vec3 clamped = clamp->ClampPosition(c.point);
        EXPECT_NEAR(glm::distance(clamped, c.expected), 0.0f, 1e-5f) << c.name;
    }
}

TEST_F(PosingTest, ABonusRigPosesWithHandsFeetAndCentreOnlyAndLooksRight)
{
    SetUpPlayer(false);
    std::vector<std::string> names;
    // The comparison covers the order of the rig's list as well as its content. Handles outside
    // the list, such as the head, are still found by Handle, which searches the mesh's children.
    for (const auto& handle : rig->DummyControllers()) names.push_back(handle->GetSceneObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Body", "LeftHandDummy", "RightHandDummy", "LeftFootDummy", "RightFootDummy"}));
    EXPECT_FALSE(Handle("LeftWeaponDummy")->IsActive());
    rig->SetIKWeight(1.0f);
    engine.Step();
    auto* head = Handle<Game::HeadDummy>("HeadDummy");
    // The look target lies exactly one unit along +x from the head.
    EXPECT_EQ(head->TargetLookPosition(), head->GetTransform().Position() + glm::vec3(1, 0, 0));

    auto* centre = Handle<Game::CenterDummy>("Body");
    const glm::vec3 start = centre->GetTransform().Position();
    // The finger asks for movement in y and z, but y alone may change. The other two axes are
    // compared exactly.
    Hold(*centre, start + glm::vec3(0, 0.2f, 0.3f));
    EXPECT_EQ(centre->GetTransform().Position().z, start.z) << "up and down only";
    EXPECT_EQ(centre->GetTransform().Position().x, start.x);
    EXPECT_GT(centre->GetTransform().Position().y, start.y);
}

TEST_F(PosingTest, TheCentreCarriesItsFollowersEndingTheirGlidesAndLeavesThemWhereTheyAre)
{
    SetUpPlayer();
    auto* centre = Handle<Game::CenterDummy>("Body");
    Game::DummyController* hand = Handle("LeftHandDummy");
    Drag(*hand, hand->GetTransform().Position() + glm::vec3(0.3f, 0.3f, 0));
    // Without a running glide, the check that picking the centre ends it would prove nothing.
    ASSERT_TRUE(hand->IsReturning());
    Hold(*centre, centre->GetTransform().Position() + glm::vec3(0.1f, 0.2f, 0));
    EXPECT_FALSE(hand->IsReturning()) << "picking the centre ends the glide";
    // The hand is carried by becoming a child of the centre while the centre is held. Lifting
    // undoes that without changing the hand's world position.
    EXPECT_EQ(hand->GetTransform().Parent(), &centre->GetTransform());
    const glm::vec3 carried = hand->GetTransform().Position();
    Lift();
    EXPECT_EQ(hand->GetTransform().Position(), carried);
    EXPECT_NE(hand->GetTransform().Parent(), &centre->GetTransform());
}

TEST_F(PosingTest, TheChestTurnsTheBodyAndSwingsTheHeadUntilTheFightStarts)
{
    SetUpPlayer();
    rig->SetIKWeight(1.0f);
    auto* chest = Handle<Game::ChestRotationDummy>("ChestDummy");
    Game::DummyController* head = Handle("HeadDummy");
    const glm::vec3 headBefore = head->GetTransform().Position();
    Hold(*chest, chest->GetTransform().Position() + glm::vec3(0.3f, 0, 0));
    engine.StepFrames(2);
    const float angle = chest->TotalAngle();
    EXPECT_GT(std::abs(angle), 10.0f);
    EXPECT_GT(glm::distance(head->GetTransform().Position(), headBefore), 0.05f) << "the head swings with the chest";
    // The body turns about the animator's forward axis, by the chest's angle with its sign
    // reversed. With a forward of (1, 0, 0) and an angle of 20, the Euler angles are (-20, 0, 0),
    // applied on top of the start rotation.
    const glm::quat expected = chest->StartRotation() * engine::Transform::Euler(-rig->Animator()->GetTransform().Forward() * angle);
    EXPECT_TRUE(engine::VectorMath::Approximately(rig->CachedBodyRotation, expected));
    Lift();

    signals->Fire(Game::FightSignals::OnPush, 0);
    // Dragged the opposite way after the push signal, so an angle that still followed the finger
    // would differ from the stored one.
    Hold(*chest, chest->GetTransform().Position() + glm::vec3(-0.4f, 0, 0));
    engine.StepFrames(2);
    EXPECT_EQ(chest->TotalAngle(), angle) << "frozen once the fight starts";

    rig->SetIKWeight(0.0f);
    engine.Step();
    EXPECT_FALSE(engine::VectorMath::Approximately(rig->CachedBodyRotation, expected)) << "the animation's";
}

TEST_F(PosingTest, TheDefaultPoseGlidesHomeAndDropsTheWeightAtTheFirstGlidesEnd)
{
    SetUpPlayer();
    rig->SetIKWeight(1.0f);
    Game::DummyController* hand = Handle("LeftHandDummy");
    const glm::vec3 local = hand->GetTransform().LocalPosition();
    // Displaced directly, without a finger, so the glide that follows comes from
    // SetDefaultDummyPosition and not from a release.
    hand->GetTransform().SetLocalPosition(local + glm::vec3(0.3f, 0, 0));
    rig->SetDefaultDummyPosition();
    // The checks after 6 and 14 frames lie on either side of the glide's end. The weight stays at
    // 1 while the handles travel and drops to 0 once the glide is over.
    engine.StepFrames(6);
    EXPECT_EQ(rig->IKWeight(), 1.0f);
    engine.StepFrames(8);
    EXPECT_EQ(rig->IKWeight(), 0.0f) << "0.2 s";
    EXPECT_NEAR(glm::distance(hand->GetTransform().LocalPosition(), local), 0.0f, 1e-4f);
}


} // namespace
