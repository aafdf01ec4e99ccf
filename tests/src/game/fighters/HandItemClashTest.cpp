/*
 * Checks which of two hand items breaks when they meet, and what a break does to the item. The
 * fixture sets up a player, a bot and a running fight level, and items are made from shipped JSON
 * with single flags replaced. No physics contact is simulated: the tests pass colliders straight
 * to the clash methods and then ask each item whether it is destroyed. The outcome depends on the
 * owners' sides, the item flags, the video switch and the fight state, so each table varies a few
 * of these and holds the rest.
 */
#include "FighterFixture.h"

#include "game/fighters/items/ShieldController.h"
#include "game/fighters/items/WeaponController.h"

#include "engine/physics/Collider.h"

using namespace fighter_testing;
using Game::BaseHandItem;
using Game::ShieldController;
using Game::WeaponController;

namespace {

class HandItemClashTest : public FighterTest {
protected:
    HandItemClashTest()
    {
        player = MakeFighter<Game::Player>("Player", {-1, 0, 0});
        bot = MakeFighter<Game::Enemy>("Bot", {1, 0, 0});
        player->Init(nullptr);
        bot->Init(nullptr);
        level = EnterFightLevel();
    }

    // An item of the shipped file with these flags, held by `owner` (or lying in the level).
    template <class Item>
    Item* MakeItem(const std::string& file, const nlohmann::ordered_json& flags, Game::PersonBase* owner)
    {
        // Setup ties the item to its owner, and with it to a side. A null owner makes a hazard,
        // which is parented to the level instead, so the level must exist by then.
        engine::SceneObject* object = ItemVariant(file, flags)->Instantiate(container);
        auto* item = object->GetComponent<Item>();
        item->Setup(owner);
        object->GetTransform().SetParent(owner ? &owner->GetTransform() : &level->GetTransform(), false);
        return item;
    }

    // These tests clash with the item's first collider. The hit tests touch fighters with the
    // second one.
    static engine::Collider& ClashCollider(const BaseHandItem& item) { return *item.Colliders().front().Get(); }

    // The engine reports a begin to both sides.
    static void Clash(WeaponController& a, WeaponController& b)
    {
        // Both calls are made even if the first one already broke something. The rows that expect
        // two broken weapons show that neither result may be lost on the way.
        a.ClashWith(ClashCollider(b));
        b.ClashWith(ClashCollider(a));
    }

    Game::Player* player = nullptr;
    Game::Enemy* bot = nullptr;
    TestFightLevel* level = nullptr;
};

// The first two fields become the one breaking flag that matters on each sword:
// m_isDestroyEnemyWeapon on the player's, m_isDestroyPlayerWeapon on the bot's. The opposite flag
// is false on both.
struct WeaponClashCase {
    bool playerBreaksBotItems;
    bool botBreaksPlayerItems;
    bool playerWeaponIsRV;
    bool rewardedVideoSwitch;
    bool playerWeaponBreaks;
    bool botWeaponBreaks;
};

TEST_F(HandItemClashTest, WeaponsBreakEachOtherByTheirSideFlagsUnlessAVideoProtectsThem)
{
    // Without protection each weapon breaks when the other side's flag is set: {true, false}
    // breaks just the bot's sword. The last two rows differ only in the switch. With it on, the
    // player's marked sword survives while the bot's breaks; with it off, both break.
    const WeaponClashCase cases[] = {
        {true, true, false, true, true, true},
        {true, false, false, true, false, true},
        {false, true, false, true, true, false},
        {false, false, false, true, false, false},
        {true, true, true, true, false, true},  // protected
        {true, true, true, false, true, true},  // the switch is off: no protection
    };
    for (const WeaponClashCase& row : cases) {
        SetRewardedVideoSwitch(row.rewardedVideoSwitch);
        // Each row gets new swords, because a broken one stays broken.
        auto* own = MakeItem<WeaponController>("Sword.json",
            {{"m_isDestroyEnemyWeapon", row.playerBreaksBotItems}, {"m_isDestroyPlayerWeapon", false}, {"m_isRV", row.playerWeaponIsRV}}, player);
        auto* enemy = MakeItem<WeaponController>("Sword.json",
            {{"m_isDestroyEnemyWeapon", false}, {"m_isDestroyPlayerWeapon", row.botBreaksPlayerItems}}, bot);
        Clash(*own, *enemy);
        EXPECT_EQ(own->IsDestroyed(), row.playerWeaponBreaks) << row.playerBreaksBotItems << row.botBreaksPlayerItems << row.playerWeaponIsRV;
        EXPECT_EQ(enemy->IsDestroyed(), row.botWeaponBreaks) << row.playerBreaksBotItems << row.botBreaksPlayerItems << row.playerWeaponIsRV;
    }
}

// The hazard carries both breaking flags and so does the player's sword, so only the switch
// decides. On, the hazard breaks and the sword holds; off, the sword breaks and the hazard stays
// whole, even though the sword's flags would break a bot's weapon.
TEST_F(HandItemClashTest, AnOwnerlessHazardBreaksOnlyAgainstAProtectedWeapon)
{
    const nlohmann::ordered_json both = {{"m_isDestroyEnemyWeapon", true}, {"m_isDestroyPlayerWeapon", true}};
    for (bool switchOn : {true, false}) {
        SetRewardedVideoSwitch(switchOn);
        nlohmann::ordered_json protectedFlags = both;
        protectedFlags["m_isRV"] = true;
        auto* own = MakeItem<WeaponController>("Sword.json", protectedFlags, player);
        auto* hazard = MakeItem<WeaponController>("Axe.json", both, nullptr);
        Clash(*own, *hazard);
        EXPECT_EQ(hazard->IsDestroyed(), switchOn);
        EXPECT_EQ(own->IsDestroyed(), !switchOn);
    }
}

TEST_F(HandItemClashTest, NothingBreaksOutsideTheFightStateOrBetweenOneSidesWeapons)
{
    const nlohmann::ordered_json both = {{"m_isDestroyEnemyWeapon", true}, {"m_isDestroyPlayerWeapon", true}};
    // Both flags are set on each item in this test, so whatever keeps them whole is not a missing
    // flag.
    auto* first = MakeItem<WeaponController>("Sword.json", both, bot);
    auto* second = MakeItem<WeaponController>("Axe.json", both, MakeFighter<Game::Enemy>("OtherBot", {2, 0, 0}));
    Clash(*first, *second);
    EXPECT_FALSE(first->IsDestroyed() || second->IsDestroyed()) << "both on the bots' side";

    auto* own = MakeItem<WeaponController>("Sword.json", both, player);
    // These two are on opposite sides and would break each other in a fight, which leaves the
    // fight state as the only thing holding them back.
    level->SetFightState(false);
    Clash(*own, *first);
    EXPECT_FALSE(own->IsDestroyed() || first->IsDestroyed()) << "before the strike";

    // For items, having no level means no break. For fighters it is the reverse: there any touch
    // kills.
    gameData.AbstractCustomLevelInfo = nullptr;
    Clash(*own, *first);
    EXPECT_FALSE(own->IsDestroyed() || first->IsDestroyed()) << "no fight level";
}

struct ShieldCase {
    bool destroyShield;
    bool destroyableShield;
    bool weaponBreaks;
    bool shieldBreaks;
};

enum class ShieldForm { Trigger, Collision };

// The shield is the only one told about the clash, and it gets the weapon's collider, not the
// weapon. Both ways in must lead to the same result, so each table runs once per form.
void RunShieldClash(ShieldForm form, ShieldController& shield, WeaponController& weapon)
{
    engine::Collider& blade = *weapon.Colliders().front().Get();
    if (form == ShieldForm::Trigger) shield.ClashWithTrigger(blade);
    else shield.ClashAtContact(blade, {0.0f, 1.0f, 0.0f});
}

TEST_F(HandItemClashTest, AShieldAndTheWeaponThatHitsItBreakByTheWeaponsTwoShieldFlags)
{
    // Each flag spares one item: the weapon breaks unless destroyShield is set, and the shield
    // breaks unless destroyableShield is set. With both set, as in the second row, nothing breaks.
    const ShieldCase cases[] = {
        {true, false, false, true},
        {true, true, false, false},
        {false, false, true, true},
        {false, true, true, false},
    };
    for (ShieldForm form : {ShieldForm::Trigger, ShieldForm::Collision}) {
        for (const ShieldCase& row : cases) {
            auto* shield = MakeItem<ShieldController>("Shield.json", {}, bot);
            auto* weapon = MakeItem<WeaponController>(
                "Sword.json", {{"m_isDestroyShield", row.destroyShield}, {"m_isDestroyableShield", row.destroyableShield}}, player);
            RunShieldClash(form, *shield, *weapon);
            EXPECT_EQ(weapon->IsDestroyed(), row.weaponBreaks) << static_cast<int>(form) << row.destroyShield << row.destroyableShield;
            EXPECT_EQ(shield->IsDestroyed(), row.shieldBreaks) << static_cast<int>(form) << row.destroyShield << row.destroyableShield;
        }
    }
}

TEST_F(HandItemClashTest, AShieldWhoseFlagsSpareTheWeaponsSideBreaksNothing)
{
    for (ShieldForm form : {ShieldForm::Trigger, ShieldForm::Collision}) {
        // With this flag off on a bot's shield the clash has no effect at all: the shield doesn't
        // break either, though the weapon's flags are left as shipped.
        auto* shield = MakeItem<ShieldController>("Shield.json", {{"m_isDestroyPlayerWeapon", false}}, bot);
        auto* weapon = MakeItem<WeaponController>("Sword.json", {}, player);
        RunShieldClash(form, *shield, *weapon);
        EXPECT_FALSE(weapon->IsDestroyed() || shield->IsDestroyed()) << static_cast<int>(form);
    }
}

TEST_F(HandItemClashTest, AnOwnerlessShieldBreaksOnlyUnderAProtectedWeapon)
{
    SetRewardedVideoSwitch(true);
    struct Row {
        bool rv;
        bool destroyShield;
        bool weaponBreaks;
        bool shieldBreaks;
    };
    for (ShieldForm form : {ShieldForm::Trigger, ShieldForm::Collision}) {
        // The switch is on throughout, so rv alone decides whether the shield breaks. A protected
        // weapon still breaks itself when destroyShield is off, as in the first row, and survives
        // when it is on. The unprotected one breaks and leaves the shield whole.
        for (const Row& row : {Row{true, false, true, true}, Row{true, true, false, true}, Row{false, false, true, false}}) {
            auto* hazard = MakeItem<ShieldController>("Shield.json", {}, nullptr);
            auto* weapon = MakeItem<WeaponController>("Sword.json", {{"m_isRV", row.rv}, {"m_isDestroyShield", row.destroyShield}}, player);
            RunShieldClash(form, *hazard, *weapon);
            EXPECT_EQ(weapon->IsDestroyed(), row.weaponBreaks) << static_cast<int>(form) << row.rv << row.destroyShield;
            EXPECT_EQ(hazard->IsDestroyed(), row.shieldBreaks) << static_cast<int>(form) << row.rv << row.destroyShield;
        }
    }
}

TEST_F(HandItemClashTest, ABreakSwapsTheModelsFreesThePiecesOnceAndRepeatsTheEffect)
{
    auto* sword = MakeItem<WeaponController>("Sword.json", {}, player);
    engine::Transform& root = sword->GetTransform();
    sword->DestroyItem(nullptr);
    EXPECT_FALSE(root.Find("Model")->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(root.Find("Broken")->GetSceneObject().ActiveSelf());
    EXPECT_EQ(root.Find("Broken")->ChildCount(), 0) << "the pieces fly on their own";
    EXPECT_FALSE(sword->Colliders().front()->Enabled());
    // A second break must not fail on the pieces that have already left. It plays the effect
    // again, hence two light impacts, and the item stays destroyed.
    sword->DestroyItem(nullptr);
    EXPECT_EQ(engine::Haptics::Current().Count(engine::HapticImpact::Light), 2);
    EXPECT_TRUE(sword->IsDestroyed());
}

} // namespace
