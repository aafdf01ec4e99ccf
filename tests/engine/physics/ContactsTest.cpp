/*
 * Checks which pairs of colliders report a meeting, how often, in what order and with what
 * details. Objects come from the fixture, and each carries a log that writes into one shared
 * journal, so a meeting normally leaves two lines, one from each side. Tests compare that journal
 * after a number of steps, and some move a transform directly to make a pair part or meet.
 */
#include "PhysicsFixture.h"

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// One row of the pair table: how the two boxes are built, and how many begins the first one should
// hear.
struct PairCase {
    const char* name;
    BodyKind first;
    BodyKind second;
    bool secondTrigger = false;
    bool ignoredLayers = false;
    bool secondDisabled = false;
    int begins; // when the pair first overlaps, and again once it has parted and met again
};

class PairTableTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {
protected:
    int HeardByFirst() const
    {
        // Searching backwards from position 0 matches only at the start, so this counts the lines
        // A wrote. The lines B wrote about A are left out, and one meeting counts as 1, not 2.
        return static_cast<int>(std::count_if(journal.begin(), journal.end(), [](const std::string& line) { return line.rfind("A ", 0) == 0; }));
    }
};

TEST_P(PairTableTest, BeginsOncePerMeeting)
{
    const PairCase& pair = GetParam();
    World().SetGravity(glm::vec3(0.0f));
    Box("A", {0, 0, 0}, glm::vec3(1.0f), pair.first);
    // Unit boxes with centres 0.5 apart overlap by half, so the pair already meets on the first
    // step.
    BoxCollider* second = Box("B", {0.5f, 0, 0}, glm::vec3(1.0f), pair.second);
    second->SetIsTrigger(pair.secondTrigger);
    if (pair.secondDisabled) second->SetEnabled(false);
    if (pair.ignoredLayers) {
        second->GetSceneObject().SetLayer(9);
        World().IgnoreLayerCollision(0, 9);
    }

    Seconds(1.0f);
    // The boxes overlap for all 50 steps, so a count of 1 also shows that a lasting overlap is not
    // reported again.
    EXPECT_EQ(HeardByFirst(), pair.begins) << "first meeting";

    journal.clear();
    // The five steps spent apart let the world see the pair part; without a step in between, the
    // return would not count as a new meeting.
    second->GetTransform().SetPosition({100, 0, 0});
    Seconds(0.1f);
    second->GetTransform().SetPosition({0.5f, 0, 0});
    Seconds(0.1f);
    EXPECT_EQ(HeardByFirst(), pair.begins) << "meeting again";
}

// A pair begins when at least one side is kinematic, and two static colliders stay silent even if
// one is a trigger. The case name becomes part of the test name, so it may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pairs, PairTableTest,
    ::testing::Values(PairCase{"KinematicKinematic", BodyKind::Kinematic, BodyKind::Kinematic, false, false, false, 1},
        PairCase{"KinematicStatic", BodyKind::Kinematic, BodyKind::Static, false, false, false, 1},
        PairCase{"StaticTriggerKinematic", BodyKind::Kinematic, BodyKind::Static, true, false, false, 1},
        PairCase{"KinematicTriggerKinematic", BodyKind::Kinematic, BodyKind::Kinematic, true, false, false, 1},
        PairCase{"StaticStatic", BodyKind::Static, BodyKind::Static, false, false, false, 0},
        PairCase{"StaticTriggerStatic", BodyKind::Static, BodyKind::Static, true, false, false, 0},
        PairCase{"IgnoredLayers", BodyKind::Kinematic, BodyKind::Kinematic, false, true, false, 0},
        PairCase{"DisabledCollider", BodyKind::Kinematic, BodyKind::Kinematic, false, false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

using ContactsTest = PhysicsTest;

TEST_F(ContactsTest, OneBodysOwnCollidersNeverMeet)
{
    World().SetGravity(glm::vec3(0.0f));
    BoxCollider* a = Box("A", {0, 0, 0}, glm::vec3(1.0f), BodyKind::Kinematic);
    // Static here means no Rigidbody of its own, so the child's collider belongs to the parent's
    // body, as the last check confirms.
    SceneObject* part = Object("part", {0.3f, 0, 0}, BodyKind::Static, &a->GetTransform());
    part->AddComponent<BoxCollider>();
    SceneObject* sensor = Object("sensor", {-0.3f, 0, 0}, BodyKind::Static, &a->GetTransform());
    sensor->AddComponent<SphereCollider>()->SetIsTrigger(true);
    Seconds(0.5f);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(part->GetComponent<BoxCollider>()->AttachedRigidbody(), a->AttachedRigidbody());
}

TEST_F(ContactsTest, AFallingBallBeginsOnceAndRests)
{
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    SphereCollider* ball = Ball("ball", {0, 2, 0}, 0.5f);
    Seconds(4.0f); // long enough to fall asleep
    // The exact list also rules out further begins while the ball settles, rests and falls asleep.
    EXPECT_THAT(journal, ElementsAre("floor hit ball", "ball hit floor"));
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(ball->AttachedRigidbody()->IsSleeping());
}

TEST_F(ContactsTest, TheRecordNamesTheOtherSideAndEveryPoint)
{
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    BoxCollider* crate = Box("crate", {0, 0.6f, 0}, glm::vec3(1.0f), BodyKind::Dynamic);
    // A child collider on the crate's body: the body's object hears its collisions too.
    SceneObject* lid = Object("lid", {0, 0.6f, 0}, BodyKind::Static, &crate->GetTransform());
    // The lid reaches only 0.1 above and below the crate's centre, so it lies inside the crate and
    // does not touch the floor itself.
    lid->AddComponent<BoxCollider>()->SetSize({1, 0.2f, 1});
    Seconds(1.0f);

    ASSERT_THAT(journal, ElementsAre("floor hit crate", "crate hit floor"));
    // The journal check above guarantees that there is an entry to take.
    const Collision& heard = crate->GetComponent<ContactLog>()->collisions.front();
    EXPECT_EQ(heard.GetCollider()->GetSceneObject().Name(), "floor");
    // The floor has no body, so only its collider and its object can be named.
    EXPECT_EQ(heard.GetRigidbody(), nullptr);
    EXPECT_EQ(heard.GetSceneObject()->Name(), "floor");
    ASSERT_GE(heard.contacts.size(), 3u); // a box face on a floor
    for (const ContactPoint& point : heard.contacts) {
        EXPECT_LE(point.separation, 0.0f);
        EXPECT_NEAR(point.normal.y, 1.0f, 1e-3f); // away from the floor, towards the crate
        EXPECT_EQ(point.thisCollider.Get(), crate);
    }
}

TEST_F(ContactsTest, BeginsGoOutInColliderCreationOrder)
{
    World().SetGravity(glm::vec3(0.0f));
    BoxCollider* mover = Box("mover", {20, 0, 0}, glm::vec3(1.0f), BodyKind::Kinematic);
    Box("first", {0.5f, 0, 0}, glm::vec3(1.0f));
    Box("second", {-0.5f, 0, 0}, glm::vec3(1.0f));
    Seconds(0.1f);
    mover->GetTransform().SetPosition({0, 0, 0});
    engine.Step();
    // Both walls are met in one step. Pairs follow the order in which the colliders were made, and
    // within a pair the older collider hears first. The two walls touch each other too, but both
    // are static.
    EXPECT_THAT(journal, ElementsAre("mover hit first", "first hit mover", "mover hit second", "second hit mover"));
}

TEST_F(ContactsTest, AKinematicBodyThatRestedStillMeetsOthers)
{
    // Left to itself Bullet puts a resting kinematic body to sleep, and two sleeping ones
    // never meet again.
    World().SetGravity(glm::vec3(0.0f));
    BoxCollider* hand = Box("hand", {0, 3, 0}, glm::vec3(1.0f), BodyKind::Kinematic);
    Box("wall", {0, 0, 0}, glm::vec3(1.0f), BodyKind::Kinematic);
    // Longer than the two seconds after which Bullet by default lets a resting body sleep.
    Seconds(3.0f);
    hand->GetTransform().SetPosition({0, 0.5f, 0});
    engine.Step();
    EXPECT_THAT(journal, ElementsAre("hand hit wall", "wall hit hand"));
}

TEST_F(ContactsTest, CapsulesThatPartByAHairBeginAgain)
{
    // Bullet keeps a capsule pair's points while they are a little apart; only points at a
    // distance of 0 or less count as touching.
    World().SetGravity(glm::vec3(0.0f));
    // The capsules are 1 wide, so centres 0.9 apart overlap by 0.1, and the move to -0.11 makes
    // the distance 1.01.
    auto* moving = Object("moving", {0, 0, 0}, BodyKind::Kinematic)->AddComponent<CapsuleCollider>();
    moving->SetIsTrigger(true);
    Object("still", {0.9f, 0, 0}, BodyKind::Static)->AddComponent<CapsuleCollider>();
    engine.Step();
    moving->GetTransform().SetPosition({-0.11f, 0, 0}); // 0.01 apart
    engine.StepFrames(2);
    moving->GetTransform().SetPosition({0, 0, 0});
    engine.Step();
    EXPECT_THAT(journal, ElementsAre("moving entered still", "still entered moving", "moving entered still", "still entered moving"));
}

TEST_F(ContactsTest, AHandlerMayDestroyTheOtherSide)
{
    class Smasher : public Behaviour {
    protected:
        // Destroys the other object at once, in the middle of delivering the contact, so it is
        // gone before its own turn to hear.
        void OnCollisionEnter(const Collision& collision) override { engine::DestroyImmediate(collision.GetSceneObject()); }
    };
    World().SetGravity(glm::vec3(0.0f));
    BoxCollider* hammer = Box("hammer", {0, 0, 0}, glm::vec3(1.0f), BodyKind::Kinematic);
    // The fixture added the log first, so the hit is written before this handler destroys the
    // glass.
    hammer->GetSceneObject().AddComponent<Smasher>();
    Box("glass", {0.5f, 0, 0}, glm::vec3(1.0f), BodyKind::Kinematic);
    // The later steps make the world run on after one side of a touching pair is gone.
    engine.StepFrames(3);
    EXPECT_THAT(journal, ElementsAre("hammer hit glass"));
}

} // namespace
