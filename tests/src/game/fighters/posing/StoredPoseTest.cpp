/*
 * Checks that a bot takes its pose from stored handle positions, not from fingers. The fixture
 * creates the bot and waits until it is initialised, since its mesh and rig are read straight
 * afterwards. One test lets the bot pose itself and compares each handle with its stored item. The
 * other offers a pose with too few items and expects no change.
 */
#include "../FighterFixture.h"

#include "game/fighters/posing/DummyController.h"
#include "game/fighters/posing/DummyPositionStorage.h"
#include "game/fighters/posing/IKController.h"

#include "engine/animation/Animator.h"

using namespace fighter_testing;

namespace {

// The shipped bot, its skin made through the container.
class StoredPoseTest : public FighterTest {
protected:
    // The container must be bound to itself before the bot is instantiated, because the skin is
    // made through it. EXPECT is used for the wait because a fatal ASSERT returns from its
    // function and cannot be used in a constructor.
    StoredPoseTest()
    {
        container.Bind<engine::DiContainer>().FromInstance(&container);
        EnterFightLevel(false);
        bot = LoadTemplate(BotId)->Instantiate(container)->GetComponent<Game::Enemy>();
        bot->Init(nullptr);
        EXPECT_TRUE(engine.StepUntil([&] { return bot->IsInited(); }, 10));
        rig = bot->GetPersonMesh()->Controller();
    }

    // Searches the rig's own list and gives nullptr when no handle there has the name.
    Game::DummyController* Handle(std::string_view name) const
    {
        for (const auto& handle : rig->DummyControllers())
            if (handle->GetSceneObject().Name() == name) return handle.Get();
        return nullptr;
    }

    Game::Enemy* bot = nullptr;
    Game::IKController* rig = nullptr;
};

TEST_F(StoredPoseTest, ABotTakesItsStoredPoseStartsItsIdleActionsOnceAndIgnoresThePosePhase)
{
    engine.StepFrames(2);
    EXPECT_TRUE(rig->Animator()->GetCurrentStateInfo(0).IsName("idle_actions")) << "weight 0 and a start pose needed";

    bool posed = false;
    // The callback sets a local by reference, so the test has to wait here until the pose is
    // reported done before it reads any handle.
    bot->SetPose(0.0f, [&] { posed = true; });
    ASSERT_TRUE(engine.StepUntil([&] { return posed; }, 200));
    const Game::DummyPositionStorage* storage = bot->PositionStorage();
    // One stored item for each handle. The next test shows that a pose with a different count is
    // not applied.
    ASSERT_EQ(storage->DummyPositionConfig().DummyControllerPositions().size(), rig->DummyControllers().size());
    for (const auto& handle : rig->DummyControllers()) {
        const auto* stored = storage->GetDummyControllerPosition(*handle);
        ASSERT_NE(stored, nullptr) << handle->GetSceneObject().Name();
        // The left hand holds the sword's grip.
        if (handle->IsAttached()) continue;
        EXPECT_NEAR(glm::distance(handle->GetTransform().LocalPosition(), stored->Position), 0.0f, 1e-5f) << handle->GetSceneObject().Name();
    }

    // These signals come after the pose is complete, and none of the bot's handles may enter the
    // pose state because of them.
    signals->Fire(Game::FightSignals::OnSelected, Game::FightSignals::OnSelectedPayload{});
    signals->Fire(Game::FightSignals::OnNearWall, true);
    for (const auto& handle : rig->DummyControllers()) EXPECT_FALSE(handle->IsPoseState()) << "a bot's handles listen to nothing";
}

TEST_F(StoredPoseTest, APoseOneItemShortLeavesTheBotAsItWas)
{
    Game::DummyPositionConfig shortPose = bot->PositionStorage()->DummyPositionConfig();
    auto items = shortPose.DummyControllerPositions();
    // Every item is raised by 0.1 so that a pose applied even in part could be told from the
    // present one. Dropping the last item then makes the count one less than the rig's.
    for (auto& item : items) item.Position += glm::vec3(0, 0.1f, 0);
    items.pop_back();
    shortPose.SetDummyControllerPositions(items);
    // A separate storage on the rig's object holds the short pose, and the bot's own config stays
    // as it was because the test edits a copy.
    auto* storage = rig->GetSceneObject().AddComponent<Game::DummyPositionStorage>();
    storage->SetDummyPositionStorageItem({rig, bot, std::nullopt, shortPose, {}});
    const glm::vec3 before = Handle("LeftHandDummy")->GetTransform().LocalPosition();
    // The count is wrong, so the call must leave the handles alone. The left hand's local position
    // is compared exactly.
    storage->SetDummyToSaveLocalPositions();
    EXPECT_EQ(Handle("LeftHandDummy")->GetTransform().LocalPosition(), before);
}

} // namespace
