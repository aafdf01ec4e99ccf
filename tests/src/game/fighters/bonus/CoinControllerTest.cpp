#include "../FighterFixture.h"

#include "game/fighters/bonus/CoinController.h"
#include "game/fighters/bonus/InteractionWithBonusItem.h"

#include "engine/ui/Text.h"

using namespace fighter_testing;

namespace {

inline constexpr const char* CoinId = "2723b11181bc02bc04cd1645d7258dc9";

// A shipped coin (10 coins, 0.8 s of text rising 1 unit) beside fighters in the shipped skin,
// in a bonus level.
class CoinControllerTest : public FighterTest {
protected:
    CoinControllerTest() { gameData.AbstractCustomLevelInfo = engine::SceneObject::Create("Level")->AddComponent<TestBonusLevel>(); }

    Game::CoinController* PlaceCoin(const glm::vec3& position)
    {
        engine::SceneObject* object = LoadTemplate(CoinId)->Instantiate(container);
        object->GetTransform().SetPosition(position);
        return object->GetComponent<Game::CoinController>();
    }

    static bool ModelShown(const Game::CoinController& coin) { return coin.GetTransform().Find("Model")->GetSceneObject().ActiveSelf(); }
};

// The coin overlaps several of the player's body parts at once and stays in reach while its text
// rises: it still counts once, then goes when the text has risen.
TEST_F(CoinControllerTest, ThePlayersFirstTouchCollectsTheCoinOnce)
{
    auto* player = MakeSkinnedFighter<Game::Player>("Player", {0, 0, 0});
    engine.StepFrames(1);
    Game::CoinController* coin = PlaceCoin({0, 1.1f, 0});
    const engine::Ref<Game::CoinController> alive(coin);
    engine.StepFrames(2);
    EXPECT_EQ(gameData.CollectedCoins, 10);
    EXPECT_FALSE(ModelShown(*coin));
    engine::Transform* label = coin->GetTransform().Find("Label");
    EXPECT_TRUE(label->GetSceneObject().ActiveSelf());
    EXPECT_EQ(label->GetSceneObject().GetComponent<engine::Text>()->GetText(), "+10");

    // Out of reach and back in during the text animation.
    player->GetTransform().SetPosition({3, 0, 0});
    engine.StepFrames(5);
    player->GetTransform().SetPosition({0, 0, 0});
    engine.StepFrames(5);
    EXPECT_EQ(gameData.CollectedCoins, 10);

    float risen = 0.0f;
    ASSERT_TRUE(engine.StepUntil([&] {
        if (!alive) return true;
        risen = label->LocalPosition().y;
        return false;
    }, 120));
    EXPECT_NEAR(risen, 1.0f, 1e-3f) << "gone once the text has risen";
    EXPECT_EQ(gameData.CollectedCoins, 10);
}

TEST_F(CoinControllerTest, ABotsTouchCollectsNothing)
{
    auto* bot = MakeSkinnedFighter<Game::Enemy>("Bot", {0, 0, 0});
    engine.StepFrames(1);
    const auto parts = bot->GetPersonMesh()->GetComponentsInChildren<Game::InteractionWithBonusItem>(true);
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(parts.front()->Enemy(), bot);
    Game::CoinController* coin = PlaceCoin({0, 1.1f, 0});
    engine.StepFrames(10);
    EXPECT_EQ(gameData.CollectedCoins, 0);
    EXPECT_TRUE(ModelShown(*coin));
    EXPECT_FALSE(coin->IsCollected());
}

} // namespace
