/*
 * Keeps the camera on the enemy picked by the level's view index. Init subscribes ShowEnemy to
 * that index, and OnDisable ends the subscription, so a new Init is needed before the camera
 * follows the index again.
 */
#include "game/cameras/states/EnemyPoseCameraState.h"

#include "game/fighters/Enemy.h"
#include "game/flow/controllers/FightLevelInfo.h"

namespace Game {

void EnemyPoseCameraState::Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo)
{
    BaseCameraState::Init(abstractCustomLevelInfo);
    // Init can run again for another level; a subscription left over would let the old index move
    // this camera too.
    m_subscribersContainer.FreeAllSubscribers();
    FightLevelInfo* level = dynamic_cast<FightLevelInfo*>(abstractCustomLevelInfo);
    m_fightLevelInfo = level;
    if (!level || level->Enemies().empty()) return;
    m_subscribersContainer.Subscribe(level->SelectViewEnemyIndex(), [this](int index) { ShowEnemy(index); });
}

void EnemyPoseCameraState::OnDisable()
{
    m_subscribersContainer.FreeAllSubscribers();
}

void EnemyPoseCameraState::ShowEnemy(int index)
{
    const FightLevelInfo* level = m_fightLevelInfo.Get();
    // An index outside the list leaves the current shot alone; with 3 enemies, 0 to 2 pass.
    if (!level || index < 0 || index >= static_cast<int>(level->Enemies().size())) return;
    Enemy* enemy = level->Enemies()[static_cast<std::size_t>(index)].Get();
    if (enemy) FollowAndLookAt(&enemy->GetTransform());
}

} // namespace Game
