/*
 * Checks weapons that send off a projectile: its flight, its breaking, its return on reset, the
 * bow string and the aim line. Hold hangs a shipped weapon from a bot's turned hand and steps one
 * frame so that the projectile is at rest before a test reads its pose. ShootBullet merely returns
 * that projectile, and UseWeapon is what sends it off. The flight then advances with the engine's
 * steps, and ResetWeapon makes the weapon ready again, except for a thrown one.
 */
#include "../FighterFixture.h"

#include "game/fighters/items/BowWeaponController.h"
#include "game/fighters/items/DynamicWeaponController.h"
#include "game/fighters/items/ShootWeaponController.h"
#include "game/fighters/items/ThrownWeaponController.h"

#include "engine/rendering/LineRenderer.h"

#include <glm/gtc/quaternion.hpp>

using namespace fighter_testing;
using Game::DynamicWeaponController;

namespace {

inline constexpr const char* GunId = "a6546fa895ade0d236cb766db26caaf6";
inline constexpr const char* BowId = "42f1cb4c52bc494a2ad90006d5d577e6";
inline constexpr const char* KnifeId = "8b548b770d6600a617a55f06cfee164b";

// Compares the distance between the points with one tolerance, which absorbs the rounding left by
// the quarter turn, and prints the actual point on failure.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what)
{
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, 1e-4f) << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// A shipped ranged weapon held by a bot's hand turned a quarter about y, so the weapon's
// backward axis is world -x; its projectile has taken its resting place.
class RangedItemsTest : public FighterTest {
protected:
    RangedItemsTest()
    {
        bot = MakeFighter<Game::Enemy>("Bot", {0, 0, 0});
        bot->Init(nullptr);
        hand = &engine::SceneObject::Create("Hand")->GetTransform();
        hand->SetParent(&bot->GetTransform());
        hand->SetPosition({1, 1, 0});
        // The turn maps the hand's forward axis from z to x. A shot along the backward axis
        // therefore loses x: four units of flight from x 1 would end at x -3.
        hand->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    }

    // Weapon may be a base class of the shipped component, which lets one loop hold a gun, a bow
    // and a knife alike.
    template <class Weapon>
    Weapon* Hold(const char* id)
    {
        auto* weapon = LoadTemplate(id)->Instantiate(container)->GetComponent<Weapon>();
        // Passing false makes the weapon follow the hand's pose, rotation included, instead of
        // keeping its own place in the world.
        weapon->GetTransform().SetParent(hand, false);
        weapon->Setup(bot);
        weapon->SwitchToTriggerState();
        // Needed before the projectile's pose is read, as it settles into its resting place during
        // this frame.
        engine.StepFrames(1);
        return weapon;
    }

    static glm::vec3 Backward(const Game::WeaponController& weapon) { return -weapon.GetTransform().Forward(); }

    Game::Enemy* bot = nullptr;
    engine::Transform* hand = nullptr;
};

// Each shipped projectile flies its own distance in its own time, along the weapon's backward
// axis, in flight all the way, and is switched off where it ends.
TEST_F(RangedItemsTest, AShotProjectileFliesItsDistanceBackwardInItsTimeThenIsSwitchedOff)
{
    struct Case {
        const char* id;
        float distance;
        float duration;
    };
    for (const Case& row : {Case{GunId, 4.0f, 0.5f}, Case{BowId, 5.0f, 0.6f}, Case{KnifeId, 3.0f, 0.6f}}) {
        auto* weapon = Hold<Game::ProjectileWeaponController>(row.id);
        DynamicWeaponController* bullet = weapon->ShootBullet();
        ASSERT_NE(bullet, nullptr) << row.id;
        // Start and end are worked out in world space before the shot, because the projectile
        // leaves its parent when it flies.
        const glm::vec3 start = bullet->GetTransform().Position();
        const glm::vec3 end = start + Backward(*weapon) * row.distance;
        weapon->UseWeapon();
        // The half rounds to the nearest step. 0.6 s at a sixtieth each may come out just under
        // 36, which a plain cast would cut to 35.
        const int steps = static_cast<int>(row.duration / Step + 0.5f);
        engine.StepFrames(steps / 2);
        EXPECT_EQ(bullet->GetTransform().Parent(), nullptr) << row.id;
        EXPECT_TRUE(bullet->IsInPlay()) << "a flying projectile takes part in clashes";
        ExpectNear(bullet->GetTransform().Position(), glm::mix(start, end, static_cast<float>(steps / 2) / static_cast<float>(steps)), row.id);
        // Stops one step before the end. For the gun's 30 steps that is 15 so far and 14 here,
        // leaving the last one to finish the flight.
        engine.StepFrames(steps - steps / 2 - 1);
        EXPECT_TRUE(bullet->GetSceneObject().ActiveSelf()) << row.id << ": one step short it still flies";
        engine.StepFrames(1);
        ExpectNear(bullet->GetTransform().Position(), end, row.id);
        EXPECT_FALSE(bullet->GetSceneObject().ActiveSelf()) << row.id;
        EXPECT_FALSE(bullet->IsInPlay()) << row.id;
    }
}

TEST_F(RangedItemsTest, AProjectileBrokenInFlightStopsAtOnce)
{
    auto* gun = Hold<Game::ShootWeaponController>(GunId);
    DynamicWeaponController* bullet = gun->ShootBullet();
    gun->UseWeapon();
    // A third of the gun's 30-step flight, so the projectile is well under way when it breaks.
    engine.StepFrames(10);
    const glm::vec3 broken = bullet->GetTransform().Position();
    bullet->DestroyItem(nullptr);
    EXPECT_TRUE(bullet->IsDestroyed());
    EXPECT_FALSE(bullet->IsInPlay());
    // Twice the 20 steps that were left, so a flight that went on would have moved it.
    engine.StepFrames(40);
    ExpectNear(bullet->GetTransform().Position(), broken, "where it broke");
}

TEST_F(RangedItemsTest, AResetBringsAShotProjectileBackButAThrownWeaponStaysHidden)
{
    auto* gun = Hold<Game::ShootWeaponController>(GunId);
    DynamicWeaponController* bullet = gun->ShootBullet();
    // The resting pose is taken relative to the weapon, since the reset makes the projectile its
    // child again.
    const glm::vec3 restLocal = bullet->GetTransform().LocalPosition();
    const glm::quat restRotation = bullet->GetTransform().LocalRotation();
    gun->UseWeapon();
    // Double the gun's flight time, so the projectile has ended and been switched off before the
    // reset.
    engine.StepFrames(60);
    ASSERT_FALSE(bullet->GetSceneObject().ActiveSelf());
    gun->ResetWeapon();
    EXPECT_EQ(bullet->GetTransform().Parent(), &gun->GetTransform());
    EXPECT_TRUE(bullet->GetSceneObject().ActiveSelf());
    ExpectNear(bullet->GetTransform().LocalPosition(), restLocal, "back at rest");
    EXPECT_EQ(bullet->GetTransform().LocalRotation(), restRotation);
    // A flight still running after the reset would pull the projectile away again within these
    // frames.
    engine.StepFrames(5);
    ExpectNear(bullet->GetTransform().LocalPosition(), restLocal, "and it stays there");

    auto* knife = Hold<Game::ThrownWeaponController>(KnifeId);
    DynamicWeaponController* thrown = knife->ShootBullet();
    knife->UseWeapon();
    EXPECT_FALSE(knife->GetTransform().Find("Model")->GetSceneObject().ActiveSelf()) << "the throw hides the held knife";
    engine.StepFrames(60);
    const glm::vec3 landed = thrown->GetTransform().Position();
    // Unlike the gun's reset, this one brings nothing back: the held model stays hidden and the
    // thrown knife stays loose and switched off.
    knife->ResetWeapon();
    EXPECT_FALSE(knife->GetTransform().Find("Model")->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(thrown->GetSceneObject().ActiveSelf());
    EXPECT_EQ(thrown->GetTransform().Parent(), nullptr);
    ExpectNear(thrown->GetTransform().Position(), landed, "the thrown knife stays where it ended");
}

// The string's nocking point is drawn to the grip, snaps to z 0 in 0.2 s when the arrow leaves,
// and is drawn again by a reset; x and y never move.
TEST_F(RangedItemsTest, TheBowStringSnapsFromTheHandToZeroInAFifthOfASecond)
{
    auto* bow = Hold<Game::BowWeaponController>(BowId);
    engine::LineRenderer* string = bow->LineRenderer();
    // The expected draw is worked out from the grip, in the string's own space, because the line's
    // points are compared in that space.
    const float drawn = string->GetTransform().InverseTransformPoint(bow->HandDummy()->Position()).z;
    // A string that was hardly drawn would make the snap to zero impossible to tell from no
    // movement.
    ASSERT_GT(drawn, 0.1f);
    EXPECT_NEAR(string->GetPosition(1).z, drawn, 1e-5f);
    const glm::vec2 across{string->GetPosition(1).x, string->GetPosition(1).y};

    bow->UseWeapon();
    // 0.2 s is 12 steps, so six of them leave the string half drawn.
    engine.StepFrames(6);
    EXPECT_NEAR(string->GetPosition(1).z, drawn / 2.0f, 1e-4f) << "linear by default";
    engine.StepFrames(6);
    EXPECT_NEAR(string->GetPosition(1).z, 0.0f, 1e-6f);
    EXPECT_EQ(glm::vec2(string->GetPosition(1).x, string->GetPosition(1).y), across);

    bow->ResetWeapon();
    EXPECT_NEAR(string->GetPosition(1).z, drawn, 1e-5f);
    EXPECT_TRUE(bow->ShootBullet()->GetSceneObject().ActiveSelf());
}

// The aim line runs from the resting projectile along the weapon's backward axis.
TEST_F(RangedItemsTest, TheAimLineStartsAtTheProjectile)
{
    auto* gun = Hold<Game::ShootWeaponController>(GunId);
    gun->DrawTrajectory();
    // The search includes inactive children, so finding the line does not show that it is visible.
    // That is why Enabled is asserted next.
    const auto* line = gun->GetComponentInChildren<engine::LineRenderer>(true);
    ASSERT_TRUE(line->Enabled());
    const glm::vec3 start = gun->ShootBullet()->GetTransform().Position();
    ExpectNear(line->GetPosition(0), start, "start");
    // Four units is the gun's own flight distance, so the line ends where the shot would.
    ExpectNear(line->GetPosition(1), start + Backward(*gun) * 4.0f, "end");
}

// In flight the projectile meets the player's sword as a held weapon would, and breaking stops
// it; once its flight has ended it lies out of play.
TEST_F(RangedItemsTest, AFlyingProjectileClashesWithThePlayersWeaponOnlyInFlight)
{
    EnterFightLevel();
    auto* player = MakeFighter<Game::Player>("Player", {-3, 0, 0});
    player->Init(nullptr);
    // Makes a new sword on each call, because the first one is broken by the time the second clash
    // is tried.
    auto swordOf = [&] {
        auto* sword = LoadTemplate(SwordId)->Instantiate(container)->GetComponent<Game::WeaponController>();
        sword->GetTransform().SetParent(&player->GetTransform(), false);
        sword->Setup(player);
        return sword;
    };
    auto* gun = Hold<Game::ShootWeaponController>(GunId);
    DynamicWeaponController* bullet = gun->ShootBullet();
    gun->UseWeapon();
    engine.StepFrames(5);
    Game::WeaponController* sword = swordOf();
    // The clash is called by hand in both directions, projectile on sword and sword on projectile,
    // so the test does not depend on the two meeting in space.
    bullet->ClashWith(*sword->Colliders().front().Get());
    sword->ClashWith(*bullet->Colliders().front().Get());
    EXPECT_TRUE(bullet->IsDestroyed());
    EXPECT_TRUE(sword->IsDestroyed());
    const glm::vec3 broken = bullet->GetTransform().Position();
    engine.StepFrames(5);
    ExpectNear(bullet->GetTransform().Position(), broken, "stopped where it broke");

    auto* second = Hold<Game::ShootWeaponController>(GunId);
    second->UseWeapon();
    // The flight takes 30 steps, so after 60 this projectile is spent, though not destroyed. Being
    // out of play is then the only thing that protects the sword.
    engine.StepFrames(60);
    Game::WeaponController* untouched = swordOf();
    untouched->ClashWith(*second->ShootBullet()->Colliders().front().Get());
    EXPECT_FALSE(untouched->IsDestroyed()) << "a spent projectile is out of play";
    EXPECT_FALSE(second->ShootBullet()->IsDestroyed());
}

} // namespace
