/*
 * Sets up a fight level with a skinned player and an instantiated catapult for the catapult tests.
 * The constructor ties each of the catapult's four events to a counter, and tests step the engine
 * and read those counters to learn what has happened.
 */
#pragma once

#include "../../fighters/FighterFixture.h"

#include "game/fighters/posing/IKController.h"
#include "game/final/FinalTargetsConfig.h"
#include "game/final/catapult/CatapultController.h"

#include "engine/physics/Rigidbody.h"

namespace catapult_testing {

inline constexpr const char* CatapultId = "2aadfecc1e86502badae1127872f8450";

// The shipped catapult with the shipped player in the stick-figure skin beside it.
class CatapultTest : public fighter_testing::FighterTest {
protected:
    CatapultTest()
    {
        EnterFightLevel(false);
        // The player may be bound only some frames after the level is entered, so it is waited for
        // before it is resolved and used.
        EXPECT_TRUE(engine.StepUntil([&] { return container.TryResolve<Game::Player>() != nullptr; }, 10));
        player = container.TryResolve<Game::Player>();
        player->GetTransform().SetPosition({-4, 0, 0});
        player->Init(nullptr);
        player->InstantiateMesh(*LoadTemplate(fighter_testing::SkinId));
        catapultObject = LoadTemplate(CatapultId)->Instantiate(container);
        catapult = catapultObject->GetComponent<Game::CatapultController>();
        catapult->EventPlayerSitFinished.Add([this] { ++sat; });
        catapult->EventCatapultShowFinished.Add([this] { ++shown; });
        catapult->EventCatapultThrowFinished.Add([this] { ++thrown; });
        catapult->EventPlayerLosed.Add([this] { ++lost; });
    }

    // Shown and ready to throw.
    void ShowCatapult()
    {
        catapult->Show();
        // Waits for a count of exactly 1, so it serves one show per test; on a second call the old
        // count would already satisfy it.
        ASSERT_TRUE(engine.StepUntil([&] { return shown == 1; }, 60));
    }

    // Reaches the body through the current mesh, so it can be used only while the player has one.
    engine::Rigidbody* Root() const { return player->GetPersonMesh()->Controller()->RootRigidbody(); }
    // Adding 0.5 rounds to the nearest frame; a quotient of 23.99 would otherwise be cut to 23.
    void StepSeconds(float seconds) { engine.StepFrames(static_cast<int>(seconds / Step + 0.5f)); }

    static Game::FinalTargetsConfig::ThrowPowerItem Band(float flyDuration, float flyMaxOffsetY)
    {
        Game::FinalTargetsConfig::ThrowPowerItem item;
        item.FlyDuration = flyDuration;
        item.FlyMaxOffsetY = flyMaxOffsetY;
        // The curve is a constant 1, so the offset is flyMaxOffsetY itself, and 0 gives a flight
        // without an arc.
        item.FlyOffsetCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
        return item;
    }

    Game::Player* player = nullptr;
    engine::SceneObject* catapultObject = nullptr;
    Game::CatapultController* catapult = nullptr;
    int sat = 0;
    int shown = 0;
    int thrown = 0;
    int lost = 0;
};

} // namespace catapult_testing
