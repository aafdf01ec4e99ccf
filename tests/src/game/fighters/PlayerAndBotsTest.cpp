/*
 * Follows players and bots through getting a skin, a name, weapons and a pose, and through losing
 * them again. A player equips what the selection signal names while it is initialised, whereas a
 * bot is asked directly and reports through a callback. Skins and weapons may arrive frames after
 * the request, so the tests cover a late arrival, an immediate one and one that comes after
 * DeInit. The timed tests count steps of a sixtieth of a second.
 */
#include "FighterFixture.h"

#include "features/shop/configs/PersonSkinShopItemConfig.h"
#include "game/fighters/bots/NameManager.h"
#include "game/fighters/posing/IKController.h"

#include "modules/model/user/User.h"
#include "modules/rewards/RewardsResourcesManager.h"

#include "engine/physics/Collider.h"

#include <set>

using namespace fighter_testing;
using Game::NameManager;

namespace {

class PlayerAndBotsTest : public FighterTest {
protected:
    // Without a level any touch would kill, their own held items included.
    PlayerAndBotsTest() { EnterFightLevel(); }

    std::shared_ptr<Game::WeaponSetItem> SetItem(const std::string& id)
    {
        auto item = std::make_shared<Game::WeaponSetItem>();
        item->SetId(id);
        return item;
    }

    // Comparing the result with a list checks the number of held items and their owner in one go.
    // The fighter must be wearing a skin, since the items are read from its mesh.
    std::vector<Game::PersonBase*> Owners(const Game::PersonBase& fighter)
    {
        std::vector<Game::PersonBase*> owners;
        for (const auto& item : fighter.GetPersonMesh()->PersonHandItems()) owners.push_back(item->ParentPerson());
        return owners;
    }
};

TEST_F(PlayerAndBotsTest, APickedSetIsEquippedWithThePlayerAsOwnerLoadedOrNot)
{
    auto* player = MakeSkinnedFighter<Game::Player>("Player", {0, 0, 0});
    // Init is what makes the player listen for the selection signal fired below.
    player->Init(nullptr);
    signals->Fire(Game::FightSignals::OnSelected, Game::FightSignals::OnSelectedPayload{SetItem("WeaponSetShopItemConfig_SwordShield")});
    engine.StepFrames(3);
    EXPECT_EQ(Owners(*player), (std::vector<Game::PersonBase*>{player, player}));

    // Loaded already, the set is attached inside the call: the owner must still be given.
    signals->Fire(Game::FightSignals::OnSelected, Game::FightSignals::OnSelectedPayload{SetItem("WeaponSetShopItemConfig_SwordShield")});
    EXPECT_EQ(Owners(*player), (std::vector<Game::PersonBase*>{player, player}));

    player->DeInit();
    signals->Fire(Game::FightSignals::OnSelected, Game::FightSignals::OnSelectedPayload{SetItem("WeaponSetShopItemConfig_Sword")});
    EXPECT_EQ(player->GetPersonMesh(), nullptr) << "unsubscribed and skinless";
}

TEST_F(PlayerAndBotsTest, TheShippedBotWearsItsSkinTakesANameAndEquipsItsStoredSet)
{
    engine::SceneObject* object = LoadTemplate(BotId)->Instantiate(container);
    auto* bot = object->GetComponent<Game::Enemy>();
    bot->Init(nullptr);
    // The shipped bot loads its skin by itself, so it counts as initialised only some frames after
    // Init.
    ASSERT_TRUE(engine.StepUntil([&] { return bot->IsInited(); }, 10));
    EXPECT_FALSE(bot->Nickname().empty());
    // The chosen name is also entered in the shared list of names to avoid.
    EXPECT_TRUE(gameData.IgnoreNames.contains(bot->Nickname()));

    int callbacks = 0;
    bot->SetupWeaponSet([&] { ++callbacks; });
    engine.StepFrames(3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Owners(*bot), std::vector<Game::PersonBase*>{bot});
    // The set is loaded by now, so the callback must run before this call returns. There is still
    // one owner entry afterwards, so the first weapon was replaced.
    bot->SetupWeaponSet([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 2) << "loaded already";
    EXPECT_EQ(Owners(*bot), std::vector<Game::PersonBase*>{bot});
}

TEST_F(PlayerAndBotsTest, ASkinArrivingAfterDeInitIsNotPutOn)
{
    Modules::Core::Modules::Scripts::Model::User::User user;
    auto* rewards = container.Resolve<Orvex::Modules::Rewards::RewardsResourcesManager>();
    // The skin is given to the user before the player is made, so that Init has one to load.
    user.AddItem(rewards->GetGiftConfig(SkinConfigId)->GetRewardItem(), true, true);
    container.Bind<Modules::Core::Modules::Scripts::Model::User::User>().FromInstance(&user);

    auto* player = MakeFighter<Game::Player>("Player", {0, 0, 0});
    player->Init(nullptr);
    // No frame passes between Init and DeInit, so the skin's load is still under way when the
    // player is shut down.
    player->DeInit();
    engine.StepFrames(5);
    EXPECT_EQ(player->GetPersonMesh(), nullptr);

    // The control case: the same five frames are enough for a live player, so the null above means
    // the skin was refused and not merely late.
    player->Init(nullptr);
    engine.StepFrames(5);
    ASSERT_NE(player->GetPersonMesh(), nullptr) << "a live player's load lands";
    EXPECT_EQ(player->GetPersonMesh()->Controller()->IKWeight(), 0.0f);
    EXPECT_TRUE(player->IsInited());
}

TEST_F(PlayerAndBotsTest, APoseTakesTheConfiguredTimeRaisingTheWeightLinearlyAfterWaitingForTheBot)
{
    auto* bot = MakeSkinnedFighter<Game::Enemy>("Bot", {0, 0, 0});
    bot->GetSceneObject().SetActive(false);
    int poses = 0;
    bool finished = false;
    bot->EnemyPoseChangeEvent.Add([&] { ++poses; });
    bot->SetPose(0.5f, [&] { finished = true; });
    // These 30 frames equal the 0.5 s delay. If the delay ran while the bot is inactive, the
    // weight would already be rising at the next check.
    engine.StepFrames(30);
    bot->GetSceneObject().SetActive(true);
    engine.StepFrames(2);
    const float weight = [&] { return bot->GetPersonMesh()->Controller()->IKWeight(); }();
    EXPECT_EQ(weight, 0.0f) << "inactive, then the delay";

    // 30 frames for the delay and 60 of the 120 that the rise takes. A frame adds about 0.008 to
    // the weight, so the tolerance of 0.02 allows for the two frames already stepped.
    engine.StepFrames(30 + 60);
    EXPECT_NEAR(bot->GetPersonMesh()->Controller()->IKWeight(), 0.5f, 0.02f) << "halfway through 2 s";
    EXPECT_EQ(poses, 0);
    engine.StepFrames(61);
    EXPECT_EQ(bot->GetPersonMesh()->Controller()->IKWeight(), 1.0f);
    EXPECT_EQ(poses, 1);
    EXPECT_TRUE(finished);
    // Another two seconds, long enough for a pose that started over to raise the event a second
    // time.
    engine.StepFrames(120);
    EXPECT_EQ(poses, 1);
}

TEST_F(PlayerAndBotsTest, APoseOfABotDestroyedWhileItWaitsEndsQuietly)
{
    auto* bot = MakeSkinnedFighter<Game::Enemy>("Bot", {0, 0, 0});
    bot->GetSceneObject().SetActive(false);
    bool finished = false;
    bot->SetPose(0.0f, [&] { finished = true; });
    engine::Destroy(&bot->GetSceneObject());
    // The delay is zero and a full rise takes 120 frames, so a pose that had carried on would have
    // finished by now.
    engine.StepFrames(200);
    EXPECT_FALSE(finished);
}

TEST_F(PlayerAndBotsTest, TheWeightFadeOutlivesTheSkinItWritesToAndStillEndsOnTime)
{
    auto* bot = MakeSkinnedFighter<Game::Enemy>("Bot", {0, 0, 0});
    int finishedAtFrame = -1;
    int frame = 0;
    bot->ChangeIKWeight(1.0f, 0.5f, 0.5f, engine::Ease::Linear, [&] { finishedAtFrame = frame; });
    // Stops in the second half second, while the weight is changing, so the skin goes away in the
    // middle of the fade.
    for (; frame < 45; ++frame) engine.Step();
    bot->ReleaseMesh(true);
    for (; frame < 120; ++frame) engine.Step();
    // The two half seconds make 60 steps. The counter goes up after each step, so it still reads
    // 59 during the sixtieth.
    EXPECT_EQ(finishedAtFrame, 59);
}

TEST_F(PlayerAndBotsTest, AWinnersHeldCollidersTurnSolidAndItsRigFadesOut)
{
    auto* player = MakeSkinnedFighter<Game::Player>("Player", {0, 0, 0});
    player->Init(nullptr);
    signals->Fire(Game::FightSignals::OnSelected, Game::FightSignals::OnSelectedPayload{SetItem("WeaponSetShopItemConfig_Sword")});
    engine.StepFrames(3);
    // Raised first, because a weight that was already 0 would pass the last check without a fade.
    player->GetPersonMesh()->Controller()->SetIKWeight(1.0f);
    player->SwitchToWinnerState(true);
    EXPECT_EQ(player->PersonState(), Game::EPersonState::winner);
    EXPECT_TRUE(player->IsAlive());
    for (const auto& collider : player->GetPersonMesh()->PersonHandItems().front()->Colliders()) EXPECT_FALSE(collider->IsTrigger());
    // 60 frames of waiting and 12 for the 0.2 s fade, with one to spare.
    engine.StepFrames(60 + 13);
    EXPECT_EQ(player->GetPersonMesh()->Controller()->IKWeight(), 0.0f) << "after 1 s, over 0.2 s";
}

TEST_F(PlayerAndBotsTest, AFightersJumpPointAndCountryStay)
{
    auto* bot = MakeFighter<Game::Enemy>("Bot", {3, 0, 5});
    bot->ResetJumpPoint(glm::vec3(0.0f));
    // Only x changes sides, from 3 to -3 about the given zero. The depth stays the bot's own 5,
    // not the 0 of the point passed in.
    EXPECT_EQ(bot->JumpPoint(), glm::vec3(-3, 0, 5));
    const std::string code = bot->GetCountryCode();
    EXPECT_EQ(code.size(), 2u);
    // Asked for twice, since a code picked anew on each call could differ.
    EXPECT_EQ(bot->GetCountryCode(), code);
    EXPECT_EQ(MakeFighter<Game::Player>("Player", {0, 0, 0})->GetCountryCode(), "default");
}

TEST_F(PlayerAndBotsTest, BotNamesNeverRepeatAreCutToTwelveAndNeverRunOut)
{
    std::set<std::string> given;
    for (int i = 0; i < 400; ++i) {
        const std::string name = NameManager::GetRandomName(NameManager::NICKNAME_LENGTH_MAX, &given);
        EXPECT_LE(name.size(), 12u);
        // Repeats are ruled out only up to 300 names. Beyond that the list may be used up, and
        // then names come from the whole of it again.
        if (given.size() < 300) {
            EXPECT_FALSE(given.contains(name)) << name;
        }
        given.insert(name);
    }
    EXPECT_FALSE(NameManager::GetRandomName(12, &given).empty()) << "an exhausted list draws from all of it";
    EXPECT_EQ(NameManager::GetPlayerName("  "), "you");
    EXPECT_EQ(NameManager::GetPlayerName(""), "you");
    EXPECT_EQ(NameManager::GetPlayerName("Ann"), "Ann");
}

} // namespace
