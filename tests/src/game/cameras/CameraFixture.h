/*
 * Sets up a fight scene for camera tests: a level, a player, three enemies and two camera rigs.
 * The constructor publishes the level in the game data first, steps until the container can give a
 * player, then fills the level and instantiates the rigs. It does not initialise the camera
 * states; a test calls states->Init(level) itself, so it can still change the level beforehand.
 * The helpers look up cameras, groups and states by the names used in the rig.
 */
#pragma once

#include "../fighters/FighterFixture.h"

#include "game/cameras/BaseCameraState.h"
#include "game/cameras/CameraStatesManager.h"
#include "game/cameras/CamerasManager.h"
#include "game/flow/controllers/CustomLevelInfo.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/TargetGroup.h"
#include "engine/cameras/VirtualCamera.h"

namespace camera_testing {

inline constexpr const char* LevelCamerasId = "25348ce8a921ae55516b2cc9bc8c72f0";
inline constexpr const char* GameCamerasId = "26f3db3c4ac267ede3fa392b0b2c938d";
inline constexpr const char* SilhouetteWidgetId = "3f68d7a2ece886e8c5d4936ad0bed5f1";

// A fight level whose reads a test sets.
class TestLevel : public Game::CustomLevelInfo {
public:
    void SetPlayer(Game::Player* player) { m_player = player; }
    void SetEnemies(const std::vector<Game::Enemy*>& enemies)
    {
        // The follow points are the enemies' own transforms in the same order; both lists are
        // replaced together so that an index means the same enemy in each.
        m_enemies.assign(enemies.begin(), enemies.end());
        m_followSecondCameraTransforms.clear();
        for (Game::Enemy* enemy : enemies) m_followSecondCameraTransforms.emplace_back(&enemy->GetTransform());
    }
    void SetGameState(GameState state) { m_isGameState.SetValue(state); }
    void SetSelectViewEnemyIndex(int index) { m_selectViewEnemyIndex.SetValue(index); }
    void SetPlayerPlatform(engine::Transform* platform) { m_playerPlatform = platform; }
};

// The shipped camera rigs in a fight level with a player and three enemies.
class CameraTest : public fighter_testing::FighterTest {
protected:
    CameraTest()
    {
        level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
        gameData.AbstractCustomLevelInfo = level;
        // The shipped installer makes the player.
        EXPECT_TRUE(engine.StepUntil([&] { return container.TryResolve<Game::Player>() != nullptr; }, 10));
        player = container.TryResolve<Game::Player>();
        player->GetTransform().SetPosition({-4, 0, 0});
        for (int i = 0; i < 3; ++i) enemies.push_back(MakeFighter<Game::Enemy>("Enemy" + std::to_string(i), {2.0f + 2.0f * i, 0, 0}));
        level->SetPlayer(player);
        level->SetEnemies(enemies);
        gameCameras = LoadTemplate(GameCamerasId)->Instantiate(container);
        levelCameras = LoadTemplate(LevelCamerasId)->Instantiate(container);
        states = levelCameras->GetComponent<Game::CameraStatesManager>();
        brain = gameCameras->GetTransform().Find("GameCamera")->GetComponent<engine::CameraBrain>();
    }

    template <class State>
    State* StateOn(const std::string& name) const
    {
        // Gives null when the state found under that name is of another type.
        return dynamic_cast<State*>(states->FindState(name));
    }
    engine::VirtualCamera* CameraOf(const std::string& name) const { return states->FindState(name)->VirtualCamera(); }
    engine::TargetGroup* GroupOf(const std::string& name) const
    {
        return levelCameras->GetTransform().Find(name + "/TargetGroup")->GetComponent<engine::TargetGroup>();
    }
    // Sends just the signal, so a test sees how the cameras react to it without a real hit.
    void Kill(Game::PersonBase* person) { signals->Fire(Game::FightSignals::PersonKilled, Game::FightSignals::PersonKilledPayload{person}); }
    // Adding one half rounds to the nearest frame; a plain cast would lose a frame when the
    // quotient falls just below a whole number.
    void StepSeconds(float seconds) { engine.StepFrames(static_cast<int>(seconds / Step + 0.5f)); }

    TestLevel* level = nullptr;
    Game::Player* player = nullptr;
    std::vector<Game::Enemy*> enemies;
    engine::SceneObject* gameCameras = nullptr;
    engine::SceneObject* levelCameras = nullptr;
    Game::CameraStatesManager* states = nullptr;
    engine::CameraBrain* brain = nullptr;
};

} // namespace camera_testing
