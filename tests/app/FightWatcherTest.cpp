/*
 * Checks the lines a fight watcher writes to a transcript for deaths, broken items, changes of
 * time scale and the chosen weapon set. The tests build fighters and items by hand, cause an event
 * directly, and compare the new transcript lines with the expected words. Deaths and signals are
 * told as they happen, while broken items and the time scale are told through calls to Look.
 */
#include "FightWatcher.h"

#include "tests/src/game/fighters/FighterFixture.h"

#include "game/fighters/items/WeaponController.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using namespace fighter_testing;
using ::testing::ElementsAre;

// A fight level with the transcript's fight lines written to memory.
class FightWatcherTest : public FighterTest {
protected:
    // The members below are already built when this body runs, so the watcher exists before the
    // level is entered.
    FightWatcherTest() { EnterFightLevel(); }

    // The texts of the lines told since the last call, without their frame and time.
    std::vector<std::string> Told()
    {
        std::vector<std::string> texts;
        std::istringstream lines(out.str());
        // Everything up to the first "] " is the frame and time prefix. Dropping it lets the tests
        // compare the words alone.
        for (std::string line; std::getline(lines, line);) texts.push_back(line.substr(line.find("] ") + 2));
        // Emptying the buffer is what limits the next call to newer lines.
        out.str("");
        return texts;
    }

    Game::PersonBase* Fighter(bool isPlayer, const std::string& name, const glm::vec3& position = {})
    {
        // The cast gives both branches one type, since pointers to Player and Enemy do not convert
        // to each other.
        Game::PersonBase* fighter = isPlayer ? static_cast<Game::PersonBase*>(MakeFighter<Game::Player>(name, position))
                                             : MakeFighter<Game::Enemy>(name, position);
        fighter->Init(nullptr);
        return fighter;
    }

    // A null owner makes the item a trap's in the told lines.
    Game::BaseHandItem* Item(const char* file, Game::PersonBase* owner, const glm::vec3& position)
    {
        auto* item = ItemVariant(file, {})->Instantiate(container)->GetComponent<Game::BaseHandItem>();
        item->Setup(owner);
        item->GetTransform().SetPosition(position);
        return item;
    }

    // Builds the contact by hand, so a test picks exactly which collider hits whom without a
    // physics step.
    static engine::Collision Touch(engine::Collider& collider)
    {
        engine::Collision collision;
        collision.collider = &collider;
        collision.rigidbody = collider.AttachedRigidbody();
        return collision;
    }

    // Order matters: the transcript writes to `out` and the watcher to the transcript, so each
    // must be built before its user and destroyed after it.
    std::ostringstream out;
    app::Transcript transcript{out, engine.Time()};
    app::FightWatcher watcher{container, engine.Time(), transcript};
};

TEST_F(FightWatcherTest, EachDeathNamesWhoDiedAndWhoseItemDealtIt)
{
    Game::PersonBase* you = Fighter(true, "Player");
    Game::PersonBase* bot = Fighter(false, "Bot", {2, 0, 0});
    Game::PersonBase* swordBot = Fighter(false, "SwordBot", {3, 0, 0});
    Game::PersonBase* lastBot = Fighter(false, "LastBot", {4, 0, 0});
    Game::BaseHandItem* yourAxe = Item("Axe.json", you, {1, 0, 0});
    Game::BaseHandItem* botSword = Item("Sword.json", swordBot, {1, 0, 0});
    Game::BaseHandItem* trap = Item("Sword.json", nullptr, {3, 0, 0});

    // A dead fighter's blade kills no one: the player dies after his own kill.
    bot->CheckWeaponCollision(Touch(*yourAxe->Colliders()[1].Get()));
    you->CheckWeaponCollision(Touch(*botSword->Colliders()[1].Get()));
    lastBot->CheckWeaponCollision(Touch(*trap->Colliders()[1].Get()));
    EXPECT_THAT(Told(), ElementsAre("your axe kills the bot", "the bot's sword kills you", "a trap's sword kills the bot"));
}

TEST_F(FightWatcherTest, ABrokenItemIsToldOnceWithTheNearestOpposingItemAsWhatBrokeIt)
{
    Game::PersonBase* you = Fighter(true, "Player");
    Game::PersonBase* bot = Fighter(false, "Bot", {2, 0, 0});
    Game::BaseHandItem* yourSword = Item("Sword.json", you, {0.9f, 1, 0});
    Game::BaseHandItem* yourShield = Item("Shield.json", you, {0.5f, 1, 0});
    Game::BaseHandItem* botShield = Item("Shield.json", bot, {1.0f, 1, 0});
    Game::BaseHandItem* botSword = Item("Sword.json", bot, {1.6f, 1, 0});
    Game::BaseHandItem* trap = Item("Axe.json", nullptr, {-3, 1, 0});
    signals->Fire(Game::FightSignals::OnPush, 0);
    EXPECT_THAT(Told(), ElementsAre("\"OnPush\": the fighters run at each other"));

    // The bot's shield is at x = 1.0. Your sword at 0.9 is 0.1 away and your shield at 0.5 is 0.5
    // away, so the sword is named. The second Look, a frame later, must add nothing.
    botShield->DestroyItem(nullptr);
    watcher.Look();
    engine.Step();
    watcher.Look();
    EXPECT_THAT(Told(), ElementsAre("your sword breaks the bot's shield")) << "not the bot's own sword, nor told twice";

    // Both swords are gone before the watcher looks again, and each is the other's nearest
    // opponent, 0.7 apart, so one line covers the pair.
    yourSword->DestroyItem(nullptr);
    botSword->DestroyItem(nullptr);
    watcher.Look();
    EXPECT_THAT(Told(), ElementsAre("the bot's sword and your sword break each other"));

    // The bot's sword was 1.1 from this shield and the trap's axe is 3.5 away. The axe is named
    // only because broken items no longer count.
    yourShield->DestroyItem(nullptr);
    watcher.Look();
    EXPECT_THAT(Told(), ElementsAre("a trap's axe breaks your shield")) << "the broken sword is out of the fight";
    (void)trap;
}

TEST_F(FightWatcherTest, TheTimeScaleIsToldOnceItSettles)
{
    // The scales passed through on the way, 0.8, 0.5 and 0.6, must not be told. Only the repeated
    // 0.3 and 1.0 are, and the third 0.3 adds no second line.
    for (const float scale : {0.8f, 0.5f, 0.3f, 0.3f, 0.3f, 0.6f, 1.0f, 1.0f}) {
        engine.Time().SetTimeScale(scale);
        engine.Step();
        watcher.Look();
    }
    EXPECT_THAT(Told(), ElementsAre("slow motion: the game runs at 0.3x speed", "the game runs at full speed again"));
}

TEST_F(FightWatcherTest, TheWeaponSetTakenUpIsNamed)
{
    auto set = std::make_shared<Game::WeaponSetItem>();
    set->SetId("WeaponSetShopItemConfig_SwordShield");
    signals->Fire(Game::FightSignals::OnSelected, Game::FightSignals::OnSelectedPayload{set});
    EXPECT_THAT(Told(), ElementsAre("your fighter takes up the sword and shield"));
}

} // namespace
