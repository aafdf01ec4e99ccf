#pragma once

#include "game/cameras/TargetGroupCameraState.h"

#include "engine/di/SignalBus.h"

namespace Game {

class Player;

// The result shot: the player, with the enemies sharing one weight between them; on a win the
// shot frames the winners again.
class ResultCameraState : public TargetGroupCameraState {
public:
    void Inject(engine::Injector& injector) override;
    void Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo) override;
    void OnCameraLive() override;

private:
    void OnGameState(GameState state);
    void OnPersonKilled(PersonBase* person);
    // Adds the player by weight 1.
    void AddInjectedPlayer();
    // Every enemy that `include` admits, by an equal share of weight 1.
    template <class Include>
    void AddEnemies(Include include);

    engine::Ref<Game::Player> m_player;
    engine::SignalBus::Subscription m_reviewSubscription;
};

} // namespace Game
