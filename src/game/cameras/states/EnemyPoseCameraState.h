#pragma once

#include "game/cameras/BaseCameraState.h"
#include "framework/subscriptions/SubscribersContainer.h"

#include "engine/core/Object.h"

namespace Game {

class FightLevelInfo;

// The enemy preview: on the enemy taking its pose, one after another.
class EnemyPoseCameraState : public BaseCameraState {
public:
    void Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo) override;

protected:
    void OnDisable() override;

private:
    void ShowEnemy(int index);

    Orvex::Core::Utils::SubscribersContainer m_subscribersContainer;
    engine::Ref<FightLevelInfo> m_fightLevelInfo;
};

} // namespace Game
