/*
 * Checks when a touch kills a fighter, by handing hand-made collisions to the fighter's own check.
 * A table varies the level, the owner of the blade, its flags and its state, and reads the result
 * from the fighter's state, the kill signal and the collider it remembers. Separate tests cover
 * walls in bonus levels, a fighter's own blade and a second hit on the same victim.
 */
#include "FighterFixture.h"

#include "game/fighters/items/WeaponController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

using namespace fighter_testing;
using Game::EPersonState;

namespace {

enum class Level { Fight, Bonus, None };
enum class Victim { Player, Bot };
enum class Owner { None, Player, Bot, DeadPlayer };

struct HitCase {
    const char* what;
    Level level;
    Victim victim;
    Owner owner;
    bool killsPlayer;
    bool killsBot;
    bool broken;
    bool dies;
};

class HitCheckTest : public FighterTest {
protected:
    Game::PersonBase* Fighter(Victim kind, const std::string& name)
    {
        // Player and Enemy pointers have no common type for the conditional, so one branch is cast
        // to the base. All fighters can stand at the origin, because contacts are passed in by
        // hand.
        Game::PersonBase* fighter = kind == Victim::Player ? static_cast<Game::PersonBase*>(MakeFighter<Game::Player>(name, {0, 0, 0}))
                                                           : MakeFighter<Game::Enemy>(name, {0, 0, 0});
        fighter->Init(nullptr);
        return fighter;
    }

    void Enter(Level level)
    {
        // Level::None changes nothing here, so the caller has to clear the current level first.
        if (level == Level::Fight) EnterFightLevel();
        if (level == Level::Bonus) gameData.AbstractCustomLevelInfo = engine::SceneObject::Create("Bonus")->AddComponent<TestBonusLevel>();
    }

    // The collision the body hears when `collider` touches it.
    static engine::Collision Touch(engine::Collider& collider)
    {
        engine::Collision collision;
        collision.collider = &collider;
        collision.rigidbody = collider.AttachedRigidbody();
        return collision;
    }
};

TEST_F(HitCheckTest, AHandItemKillsByItsOwnerItsStateAndItsSideFlags)
{
    // The two flags after the owner say whom the blade may kill. A bot's blade with both set still
    // spares a bot, since they share a side, and a dead owner or a broken blade also spares the
    // victim. The last row has the same side and no flags, yet the victim dies, because no level
    // is set.
    const HitCase cases[] = {
        {"a bot's blade on the player", Level::Fight, Victim::Player, Owner::Bot, true, false, false, true},
        {"without the player flag", Level::Fight, Victim::Player, Owner::Bot, false, true, false, false},
        {"the player's blade on a bot", Level::Fight, Victim::Bot, Owner::Player, false, true, false, true},
        {"without the bot flag", Level::Fight, Victim::Bot, Owner::Player, true, false, false, false},
        {"a bot's blade on a bot", Level::Fight, Victim::Bot, Owner::Bot, true, true, false, false},
        {"a dead owner's blade", Level::Fight, Victim::Bot, Owner::DeadPlayer, true, true, false, false},
        {"a broken blade", Level::Fight, Victim::Bot, Owner::Player, true, true, true, false},
        {"an ownerless hazard", Level::Fight, Victim::Bot, Owner::None, false, true, false, true},
        {"an ownerless hazard without the flag", Level::Fight, Victim::Player, Owner::None, false, true, false, false},
        {"any blade in a bonus level", Level::Bonus, Victim::Player, Owner::Bot, true, true, false, false},
        {"anything without a level", Level::None, Victim::Bot, Owner::Bot, false, false, false, true},
    };
    for (const HitCase& row : cases) {
        gameData.AbstractCustomLevelInfo = nullptr;
        Enter(row.level);
        Game::PersonBase* victim = Fighter(row.victim, std::string("victim: ") + row.what);
        Game::PersonBase* owner = nullptr;
        if (row.owner == Owner::Bot) owner = Fighter(Victim::Bot, "owner");
        if (row.owner == Owner::Player || row.owner == Owner::DeadPlayer) owner = Fighter(Victim::Player, "owner");
        auto* blade = ItemVariant("Sword.json", {{"m_isDestroyPlayer", row.killsPlayer}, {"m_isDestroyEnemy", row.killsBot}})
                          ->Instantiate(container)
                          ->GetComponent<Game::WeaponController>();
        blade->Setup(owner);
        if (row.broken) blade->DestroyItem(nullptr);
        // The same collider is used for the touch and for the later comparison with the one the
        // victim remembers.
        engine::Collider& edge = *blade->Colliders()[1].Get();
        // The owner dies after the blade is his, so the blade still points to him when it meets
        // the victim. His own edge can kill him here only because the level is taken away for the
        // moment.
        if (row.owner == Owner::DeadPlayer) {
            // Without a level any touch kills.
            const auto level = gameData.AbstractCustomLevelInfo;
            gameData.AbstractCustomLevelInfo = nullptr;
            owner->CheckWeaponCollision(Touch(edge));
            gameData.AbstractCustomLevelInfo = level;
        }
        // Killing the owner above also sends the signal, and his name would spoil the count for
        // the victim.
        killedNames.clear();

        victim->CheckWeaponCollision(Touch(edge));
        EXPECT_EQ(victim->PersonState() == EPersonState::dead, row.dies) << row.what;
        EXPECT_EQ(killedNames.size(), row.dies ? 1u : 0u) << row.what;
        // A touch that doesn't kill must leave no collider behind.
        EXPECT_EQ(victim->CollisionedCollider(), row.dies ? &edge : nullptr) << row.what;
    }
}

TEST_F(HitCheckTest, InABonusLevelOnlyAWallKills)
{
    Enter(Level::Bonus);
    Game::PersonBase* player = Fighter(Victim::Player, "Player");
    engine::SceneObject* post = engine::SceneObject::Create("Post");
    auto* postCollider = post->AddComponent<engine::BoxCollider>();
    player->CheckWeaponCollision(Touch(*postCollider));
    EXPECT_TRUE(player->IsAlive());
    // The same post is touched twice and only the tag changes in between, so the tag is what makes
    // it deadly.
    post->SetTag("Wall");
    player->CheckWeaponCollision(Touch(*postCollider));
    EXPECT_EQ(player->PersonState(), EPersonState::dead);
}

TEST_F(HitCheckTest, AFighterDiesOnceAndHisOwnBladeNeverKillsHim)
{
    EnterFightLevel();
    auto* bot = MakeSkinnedFighter<Game::Enemy>("Bot", {0, 0, 0});
    auto* other = MakeSkinnedFighter<Game::Player>("Player", {2, 0, 0});
    Game::WeaponSet set;
    set.HandItemAssetReferences().emplace_back(SwordId);
    bot->GetPersonMesh()->SetupWeapons(set);
    // The weapon set arrives over some steps. Setup with the bot comes after that, when there is a
    // blade to give an owner to.
    engine.StepUntil([&] { return !bot->GetPersonMesh()->PersonHandItems().empty(); }, 10);
    bot->GetPersonMesh()->Setup(bot);
    auto* own = bot->GetPersonMesh()->PersonHandItems().front().Get();
    bot->CheckWeaponCollision(Touch(*own->Colliders()[1].Get()));
    EXPECT_TRUE(bot->IsAlive()) << "its own blade";

    other->CheckWeaponCollision(Touch(*own->Colliders()[1].Get()));
    // The second touch finds him already dead and must add neither a name nor a heavy impact.
    other->CheckWeaponCollision(Touch(*own->Colliders()[1].Get()));
    EXPECT_EQ(killedNames, std::vector<std::string>{"Player"});
    EXPECT_EQ(HeavyImpacts(), 1);
    EXPECT_EQ(other->GetPersonMesh(), nullptr);
}

} // namespace
