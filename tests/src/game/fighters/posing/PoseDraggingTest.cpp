/*
 * Plays finger gestures on the pose handles of a fighter and checks where each handle ends up,
 * what stays selected and when a glide back starts. A test calls SetUpPlayer first, which fills in
 * the rig, cameras and manager that the other helpers read. Input then goes in through Hold, Lift,
 * Drag or raw finger calls, and the engine has to step before a gesture shows in the handles. Hold
 * leaves the finger down, so a test can look at a drag in progress before it lifts.
 */
#include "PosingFixture.h"

#include "game/fighters/posing/clamps/CircleClamp.h"

using namespace posing_testing;
using engine::HumanBodyBones;

namespace {

// Compares by distance, so the tolerance is the radius of a ball around the expected point, not a
// limit for each axis. The actual coordinates are printed on failure.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(PosingTest, AHandIsDraggedAtItsPickDistanceInThePlaneAboveTheFloorAndTheBoneFollowsByTheWeight)
{
    SetUpPlayer();
    Game::DummyController* hand = Handle("LeftHandDummy");
    const glm::vec3 start = hand->GetTransform().Position();
    const glm::vec3 animated = Bone(HumanBodyBones::LeftHand)->Position();
    // Measured before the finger moves, because the drag keeps the distance the handle had when it
    // was picked.
    const float pickDistance = glm::distance(CameraPosition(), start);
    const glm::vec3 target = start + glm::vec3(0.3f, 0.25f, 0.0f);
    Hold(*hand, target);

    // The handle does not land on the target itself. It goes to the point on the ray through the
    // target's screen point that lies pickDistance from the camera, and then its z is put back to
    // the starting value.
    const engine::Ray ray = cameras->GameCamera()->ScreenPointToRay(ScreenPoint(target));
    glm::vec3 expected = CameraPosition() + ray.direction * pickDistance;
    expected.z = start.z;
    ExpectNear(hand->GetTransform().Position(), expected);
    EXPECT_EQ(hand->GetTransform().Position().z, start.z) << "a fight level poses in the x-y plane";

    // At weight 1 the hand bone is solved onto the handle, with a looser tolerance of 0.01. At
    // weight 0 the same bone has to be back at the position read before the drag, although the
    // handle stays where it was dragged.
    rig->SetIKWeight(1.0f);
    engine.Step();
    ExpectNear(Bone(HumanBodyBones::LeftHand)->Position(), hand->GetTransform().Position(), 0.01f);
    rig->SetIKWeight(0.0f);
    engine.Step();
    ExpectNear(Bone(HumanBodyBones::LeftHand)->Position(), animated); // the animation's pose

    // The finger is still down from Hold, so a move is enough. It aims below the floor at y = -3,
    // and the handle stops at the lowest permitted height.
    Fingers().FingerMove(0, ScreenPoint({start.x, -3.0f, start.z}));
    engine.Step();
    EXPECT_FLOAT_EQ(hand->GetTransform().Position().y, Game::DummyController::DefaultMinPosY);
}

TEST_F(PosingTest, ABonusLevelKeepsADraggedHandlesX)
{
    SetUpPlayer(false);
    Game::DummyController* hand = Handle("LeftHandDummy");
    const float x = hand->GetTransform().Position().x;
    // The aim differs from the start in depth as well as height. x is compared exactly, since it
    // must be kept and not recomputed from the ray.
    Drag(*hand, {0.6f, 1.4f, 0.4f});
    EXPECT_EQ(hand->GetTransform().Position().x, x);
    EXPECT_NE(hand->GetTransform().Position().y, 1.15f);
}

TEST_F(PosingTest, TheWeaponHandFollowsItsCircle)
{
    SetUpPlayer();
    Game::DummyController* weaponHand = Handle("RightHandDummy");
    // The point aimed at is about 1.43 from the origin, the root of 0.36 + 1.69, so a free drag
    // would leave the circle. The check drops z and measures in x-y.
    Hold(*weaponHand, {0.6f, 1.3f, weaponHand->GetTransform().Position().z});
    const glm::vec3 placed = weaponHand->GetTransform().Position();
    EXPECT_NEAR(glm::length(glm::vec2(placed)), 1.4f, 1e-4f) << "on the circle of radius 1.4 around the origin";
}

TEST_F(PosingTest, AHandDroppedOutOfPlaceGlidesBackInHalfASecondWhileOneDroppedNearItAndTheCentreStay)
{
    SetUpPlayer();
    Game::DummyController* hand = Handle("LeftHandDummy");
    const glm::vec3 start = hand->GetTransform().Position();
    // An offset of 0.05 and 0.03 is about 0.06 long, inside the 0.1 within which a dropped hand
    // stays put.
    Hold(*hand, start + glm::vec3(0.05f, 0.03f, 0.0f));
    Lift();
    EXPECT_FALSE(hand->IsReturning()) << "within 0.1 it stays";
    EXPECT_GT(glm::distance(hand->GetTransform().Position(), start), 0.01f);

    // This second drag adds about 0.36, well past 0.1, so the release has to start a glide.
    Hold(*hand, hand->GetTransform().Position() + glm::vec3(0.3f, 0.2f, 0.0f));
    // Where the limb can hold it: its bone plus its offset.
    const glm::vec3 home = hand->OriginDummyPosition();
    Lift();
    EXPECT_TRUE(hand->IsReturning());
    // Lift steps one frame itself, so 15 frames have passed at the first check and 31 at the
    // second. The two checks bracket the end of the glide.
    engine.StepFrames(14);
    EXPECT_GT(glm::distance(hand->GetTransform().Position(), home), 0.01f) << "still on the way";
    engine.StepFrames(16);
    EXPECT_FALSE(hand->IsReturning());
    ExpectNear(hand->GetTransform().Position(), home);


    Game::DummyController* centre = Handle("Body");
    // The centre is moved by 0.5, which would send a hand gliding, yet it stays where it was
    // dropped.
    Drag(*centre, centre->GetTransform().Position() + glm::vec3(0.4f, 0.3f, 0.0f));
    EXPECT_FALSE(centre->IsReturning());
    Game::DummyController* head = Handle("HeadDummy");
    // The head is moved directly between selecting and deselecting, far from its place, so a glide
    // started by the deselection would show.
    head->SetIsSelected(true);
    head->GetTransform().SetPosition({1, 3, 0});
    head->SetIsSelected(false);
    EXPECT_FALSE(head->IsReturning());
}

TEST_F(PosingTest, AReleaseDuringAnEarlierGlideReplacesItSoTheHandStillReachesHome)
{
    SetUpPlayer();
    Game::DummyController* hand = Handle("LeftHandDummy");
    Drag(*hand, hand->GetTransform().Position() + glm::vec3(0.4f, 0.0f, 0.0f));
    engine.StepFrames(10);
    // Picked and dropped again mid-glide: the first glide, ending first, must not cut the second short.
    Hold(*hand, hand->GetTransform().Position() + glm::vec3(0.0f, 0.4f, 0.0f));
    const glm::vec3 home = hand->OriginDummyPosition();
    Lift();
    // Long enough for both ends: that of the first glide, which would fall in the middle of the
    // second, and that of the second glide itself.
    engine.StepFrames(35);
    EXPECT_FALSE(hand->IsReturning());
    ExpectNear(hand->GetTransform().Position(), home);
}

TEST_F(PosingTest, OnlyTheFirstFingerPicksAndDragsEvenWhenItPickedNothingAndNothingFarIsPicked)
{
    SetUpPlayer();
    Game::DummyController* hand = Handle("LeftHandDummy");
    const glm::vec3 start = hand->GetTransform().Position();
    Fingers().FingerDown(0, {1, 1}); // empty sky
    engine.Step();
    // Finger 0 is still down on nothing, so a complete drag by finger 1 must leave the hand
    // neither moved nor selected.
    Drag(*hand, start + glm::vec3(0.3f, 0.3f, 0.0f), 1);
    EXPECT_EQ(hand->GetTransform().Position(), start);
    EXPECT_FALSE(hand->IsSelected());

    // Finger 0 has to be lifted before it can press again, this time on the hand.
    Fingers().FingerUp(0, {1, 1});
    engine.Step();
    Fingers().FingerDown(0, ScreenPoint(start));
    engine.Step();
    EXPECT_EQ(manager->SelectedDummy(), hand);
    // The second finger presses right on another handle while the first holds the hand. The
    // selection must not change hands.
    Fingers().FingerDown(1, ScreenPoint(Handle("RightHandDummy")->GetTransform().Position()));
    Fingers().FingerMove(1, {5, 5});
    engine.Step();
    EXPECT_EQ(manager->SelectedDummy(), hand);
    EXPECT_FALSE(Handle("RightHandDummy")->IsSelected());
    Fingers().FingerUp(1, {5, 5});
    Fingers().FingerUp(0, ScreenPoint(start));
    engine.Step();
    EXPECT_EQ(manager->SelectedDummy(), nullptr);

    // The screen point is worked out after the camera has moved, so the press still aims straight
    // at the hand and distance alone keeps it from being picked.
    cameras->GameCamera()->GetTransform().SetPosition({0, 1.2f, -101});
    Fingers().FingerDown(0, ScreenPoint(start));
    engine.Step();
    EXPECT_EQ(manager->SelectedDummy(), nullptr) << "beyond 100 units";
}

TEST_F(PosingTest, AHandleSwitchedOffMidDragIsDroppedAndTheLiftReleasesNothingWhileAnotherHandlesSwitchIsIgnored)
{
    SetUpPlayer();
    Game::DummyController* hand = Handle("LeftHandDummy");
    Game::DummyController* foot = Handle("LeftFootDummy");
    Fingers().FingerDown(0, ScreenPoint(hand->GetTransform().Position()));
    engine.Step();
    ASSERT_EQ(manager->SelectedDummy(), hand);
    foot->SetDummyActive(false);
    EXPECT_EQ(manager->SelectedDummy(), hand) << "another handle's switch leaves this drag alone";

    hand->SetDummyActive(false);
    // Checked without a step in between: switching off the held handle ends the drag at once.
    EXPECT_EQ(manager->SelectedDummy(), nullptr);
    const glm::vec3 dropped = hand->GetTransform().Position();
    // The finger goes on moving and then lifts after the drag has ended. Neither may shift the
    // hand from where it was dropped.
    Fingers().FingerMove(0, {10, 10});
    engine.Step();
    Fingers().FingerUp(0, {10, 10});
    engine.Step();
    EXPECT_EQ(hand->GetTransform().Position(), dropped);
    EXPECT_TRUE(hand->IsSelected()) << "whoever switched it off takes care of its selection";

    // Switched on and off again later, long after that drag, it ends nobody else's drag.
    hand->SetDummyActive(true);
    Fingers().FingerDown(0, ScreenPoint(foot->GetTransform().Position() + glm::vec3(0, 0, 0)));
    // The foot was switched off above, so it comes back on before the step that follows the press.
    foot->SetDummyActive(true);
    engine.Step();
    // Whichever handle was picked will do. What matters is that a new drag is running when the
    // hand, whose own drag is long over, is switched off.
    Game::DummyController* held = manager->SelectedDummy();
    ASSERT_NE(held, nullptr);
    hand->SetDummyActive(false);
    EXPECT_EQ(manager->SelectedDummy(), held);
}

TEST_F(PosingTest, AManagerDestroyedWithoutDeInitListensToNothing)
{
    SetUpPlayer();
    Game::DummyController* hand = Handle("LeftHandDummy");
    const glm::vec3 start = hand->GetTransform().Position();
    // From here the test reads the hand alone, since manager points at a destroyed object.
    engine::Destroy(&manager->GetSceneObject());
    engine.Step();
    Drag(*hand, start + glm::vec3(0.3f, 0.3f, 0.0f));
    EXPECT_EQ(hand->GetTransform().Position(), start);
}

TEST_F(PosingTest, AnAttachedHandCannotBePickedFollowsAtTheWeightAndGoesBackWhenReleased)
{
    SetUpPlayer();
    auto* left = Handle<Game::HandIKDummy>("LeftHandDummy");
    auto* right = Handle<Game::HandIKDummy>("RightHandDummy");
    // Kept from before the attachment, because releasing the hand must restore exactly this local
    // position.
    const glm::vec3 local = left->GetTransform().LocalPosition();
    rig->SetIKWeight(0.5f);
    left->AttachTo(&right->GetTransform());
    EXPECT_FALSE(left->WeaponDummy()->IsActive());
    const glm::vec3 before = left->GetTransform().Position();
    engine.Step();
    // One step at weight 0.5 brings the left hand halfway from where it was to the right hand,
    // hence the midpoint of the two.
    ExpectNear(left->GetTransform().Position(), (before + right->GetTransform().Position()) * 0.5f);

    Fingers().FingerDown(0, ScreenPoint(left->GetTransform().Position()));
    engine.Step();
    // The press may pick some other handle close by, so the test excludes the attached hand and
    // does not ask for an empty selection.
    EXPECT_NE(manager->SelectedDummy(), left);
    Fingers().FingerUp(0, {0, 0});
    engine.Step();

    left->TryDisableAttach();
    EXPECT_EQ(left->GetTransform().LocalPosition(), local);
    EXPECT_TRUE(left->IsActive());
    EXPECT_TRUE(left->WeaponDummy()->IsActive());
}

} // namespace
