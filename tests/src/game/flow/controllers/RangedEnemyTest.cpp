#include "FightLevelFixture.h"

#include "game/fighters/items/ShootWeaponController.h"
#include "game/fighters/items/DynamicWeaponController.h"

#include "engine/rendering/LineRenderer.h"

using namespace controller_testing;

namespace {

inline constexpr const char* GunId = "a6546fa895ade0d236cb766db26caaf6";

// A fight level whose bots hold the weapon sets given, one a bot.
class RangedEnemyTest : public FightLevelTest {
protected:
    TestCustomLevel* MakeArmedLevel(const std::vector<const char*>& itemIds, bool aimAhead = false)
    {
        TestCustomLevel* level = MakeLevel(0);
        engine::Transform* holder = level->GetTransform().Find("Enemies");
        for (std::size_t i = 0; i < itemIds.size(); ++i) {
            engine::SceneObject* bot = BotHolding(itemIds[i], aimAhead)->Instantiate(container);
            bot->SetName(fmt::format("Bot{}", i));
            bot->GetTransform().SetParent(holder);
            bot->GetTransform().SetLocalPosition({2.0f * static_cast<float>(i), 0, 0});
        }
        return level;
    }

    // The shipped bot with its stored weapon set replaced by one item; with `aimAhead` its right
    // hand holds the weapon level, straight ahead of its chest.
    const engine::Template* BotHolding(const char* itemId, bool aimAhead = false)
    {
        std::ifstream in(engine::ContentFolder::Default() / "fighters" / "Bot.json");
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(in);
        for (auto& component : document["components"])
            if (component["$type"].get<std::string>().find("DummyPositionStorage") != std::string::npos)
            {
                component["m_weaponSet"] = {{"m_handItemAssetReferences", {{{"asset", itemId}}}}};
                if (!aimAhead) continue;
                for (auto& handle : component["m_dummyPositionConfig"]["m_dummyControllerPositions"]) {
                    if (handle["DummyControllerName"] == "RightHandDummy") handle["Position"] = {0, 1.3, 0.45};
                    if (handle["DummyControllerName"] == "RightWeaponDummy") handle["Position"] = {0, 0, 0.2};
                }
            }
        std::string error;
        variants.push_back(engine::Template::Create(document, &engine.Extension<engine::AssetStore>().Catalogue(), error));
        EXPECT_TRUE(variants.back()) << error;
        return variants.back().get();
    }

    static Game::ShootWeaponController* GunOf(const Game::Enemy& bot)
    {
        for (const auto& item : bot.GetPersonMesh()->PersonHandItems())
            if (auto* gun = dynamic_cast<Game::ShootWeaponController*>(item.Get())) return gun;
        return nullptr;
    }
};

// The aim line of a shooting bot shows once that bot has taken its pose, not before.
TEST_F(RangedEnemyTest, AShootingBotDrawsItsAimLineWhenItsPoseIsDone)
{
    TestCustomLevel* level = MakeArmedLevel({SwordId, GunId});
    Start(*level);
    EnterSubLevelStart();
    ASSERT_TRUE(engine.StepUntil([&] { return level->SelectViewEnemyIndex().Value() == 1; }, 600));
    const Game::Enemy& shooter = *level->Enemies()[1];
    ASSERT_TRUE(engine.StepUntil([&] { return shooter.GetPersonMesh() && GunOf(shooter); }, 600));
    engine.StepFrames(1);
    const auto* line = GunOf(shooter)->GetComponentInChildren<engine::LineRenderer>(true);
    EXPECT_FALSE(line->Enabled()) << "the first bot's pose does not draw the second's line";
    ASSERT_TRUE(engine.StepUntil([&] { return CameraState() == "user_pose"; }, 600));
    EXPECT_TRUE(line->Enabled());
    EXPECT_EQ(line->PositionCount(), 2);
}

// A real fight: the unarmed player runs at a bot aiming its gun at him; the shot leaves at the
// strike and its bullet, not the bot's hand, kills him.
TEST_F(RangedEnemyTest, ABotsBulletKillsThePlayerRunningAtIt)
{
    TestCustomLevel* level = MakeArmedLevel({GunId}, true);
    RunIntoTheFight(*level);
    const Game::DynamicWeaponController* bullet = GunOf(*level->Enemies()[0])->ShootBullet();
    ASSERT_TRUE(engine.StepUntil([&] { return !level->results.empty(); }, 1800));
    EXPECT_EQ(level->results, std::vector<std::string>{"ShowLevelResult(false, 1, 3, [Bot0])"});
    ASSERT_FALSE(killedNames.empty());
    EXPECT_EQ(killedNames.front(), player->GetSceneObject().Name());
    const engine::Collider* killer = player->CollisionedCollider();
    ASSERT_NE(killer, nullptr);
    EXPECT_EQ(killer->GetSceneObject().GetComponentInParent<Game::BaseHandItem>(true), bullet) << killer->GetSceneObject().Name();
}

} // namespace
