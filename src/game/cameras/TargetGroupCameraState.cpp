/*
 * Gives camera states that share a target group their lookups, member removal and kill
 * subscription. LevelPlayer and FollowPoint turn the level's data into transforms, with null for
 * whatever is missing, and the header's helpers pass such transforms on with the configured
 * weights and radii. Inject has to run before OnPersonKilledSignal, which needs the signal bus.
 */
#include "game/cameras/TargetGroupCameraState.h"

#include "game/fighters/Player.h"
#include "game/flow/installers/FightSignals.h"

#include "engine/assets/RefCodec.h"
#include "engine/cameras/TargetGroup.h"
#include "engine/di/Injector.h"

namespace Game {

const engine::FieldTable<TargetGroupCameraState>& TargetGroupCameraState::Fields()
{
    // Starts from the base table so the inherited fields stay readable beside these.
    static const auto table = engine::FieldTable<TargetGroupCameraState>{BaseCameraState::Fields()}
                                  .Add("m_targetGroup", &TargetGroupCameraState::m_targetGroup)
                                  .Add("m_playerWeight", &TargetGroupCameraState::m_playerWeight)
                                  .Add("m_playerRadius", &TargetGroupCameraState::m_playerRadius)
                                  .Add("m_enemyWeight", &TargetGroupCameraState::m_enemyWeight)
                                  .Add("m_enemyRadius", &TargetGroupCameraState::m_enemyRadius);
    return table;
}

void TargetGroupCameraState::Inject(engine::Injector& injector)
{
    injector.GetOptional(m_signalBus);
}

engine::Transform* TargetGroupCameraState::LevelPlayer() const
{
    const Game::AbstractCustomLevelInfo* level = AbstractCustomLevelInfo();
    Game::Player* player = level ? level->Player().Get() : nullptr;
    return player ? &player->GetTransform() : nullptr;
}

engine::Transform* TargetGroupCameraState::FollowPoint(int index) const
{
    const Game::AbstractCustomLevelInfo* level = AbstractCustomLevelInfo();
    // The sign is tested before the cast to an unsigned index, where -1 would become a huge
    // number. With two points, 0 and 1 are valid and 2 gives null.
    if (!level || index < 0 || index >= static_cast<int>(level->FollowSecondCameraTransforms().size())) return nullptr;
    return level->FollowSecondCameraTransforms()[static_cast<std::size_t>(index)].Get();
}

void TargetGroupCameraState::RemovePerson(const PersonBase* person)
{
    if (person) RemoveMember(TargetGroup(), &person->GetTransform());
}

void TargetGroupCameraState::OnPersonKilledSignal(std::function<void(PersonBase*)> handler)
{
    // The bus is optional; without one the handler is dropped silently.
    if (!m_signalBus) return;
    // A repeated call replaces the earlier handler, so one kill does not run both.
    m_signalBus->TryUnsubscribe(m_personKilledSubscription);
    m_personKilledSubscription = m_signalBus->Subscribe<FightSignals::PersonKilledPayload>(
        *this, FightSignals::PersonKilled, [handler = std::move(handler)](PersonBase* killed) { handler(killed); });
}

} // namespace Game
