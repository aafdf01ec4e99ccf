#pragma once

#include "game/flow/levels/LevelInfo.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/reactive/ReactiveProperty.h"

#include <vector>

namespace Game {

class Player;

// Base of the game's level controllers: the behaviour that runs one sub-level between the
// loader's initialise and de-initialise.
class AbstractCustomLevelInfo : public Orvex::GameCore::LevelInfo<> {
public:
    enum class GameState { nothing = 0, win = 1, loss = 2 };

    // What the shots frame besides the player, the first enemy first.
    const std::vector<engine::Ref<engine::Transform>>& FollowSecondCameraTransforms() const { return m_followSecondCameraTransforms; }
    // Moves once from nothing to the outcome; the camera states watch it.
    const engine::ReadOnlyReactiveProperty<GameState>& IsGameState() const { return m_isGameState; }
    const engine::Ref<Game::Player>& Player() const { return m_player; }

protected:
    AbstractCustomLevelInfo() = default;

    std::vector<engine::Ref<engine::Transform>> m_followSecondCameraTransforms;
    engine::ReactiveProperty<GameState> m_isGameState{GameState::nothing};
    engine::Ref<Game::Player> m_player;
};

} // namespace Game
