/*
 * Frames the player and the enemies in one target group and changes the members as the fight goes
 * on. Init binds the camera to the group and fills it, game state and kill signals remove members,
 * and a review or a win adds the player back. Inject must run before Init, because it supplies the
 * player that Init adds.
 */
#include "game/cameras/states/ResultCameraState.h"

#include "game/fighters/Enemy.h"
#include "game/fighters/Player.h"
#include "game/flow/controllers/BonusLevelInfo.h"
#include "game/flow/controllers/CustomLevelInfo.h"
#include "game/flow/installers/FightSignals.h"

#include "engine/cameras/TargetGroup.h"
#include "engine/di/Injector.h"

namespace Game {

void ResultCameraState::Inject(engine::Injector& injector)
{
    TargetGroupCameraState::Inject(injector);
    // The player is looked up as optional, so the pointer starts as null and the later uses check
    // it.
    Game::Player* player = nullptr;
    injector.GetOptional(player);
    m_player = player;
    OnPersonKilledSignal([this](PersonBase* killed) { OnPersonKilled(killed); });
}

void ResultCameraState::Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo)
{
    TargetGroupCameraState::Init(abstractCustomLevelInfo);
    if (engine::SignalBus* bus = Signals()) {
        // Init can run more than once; dropping the old subscription first keeps a single review
        // handler.
        bus->TryUnsubscribe(m_reviewSubscription);
        m_reviewSubscription = bus->Subscribe<int>(*this, FightSignals::OnReview, [this](int) { AddInjectedPlayer(); });
    }
    SubscribeGameState([this](GameState state) { OnGameState(state); });
    engine::TargetGroup* group = TargetGroup();
    FollowAndLookAt(group ? &group->GetTransform() : nullptr);
    AddInjectedPlayer();
    // Inactive enemies are admitted here too; OnCameraLive is the one that asks for active ones.
    if (dynamic_cast<const FightLevelInfo*>(abstractCustomLevelInfo)) AddEnemies([](const Enemy&) { return true; });
}

void ResultCameraState::OnCameraLive()
{
    TargetGroupCameraState::OnCameraLive();
    const auto* level = dynamic_cast<const CustomLevelInfo*>(AbstractCustomLevelInfo());
    if (!level) return;
    if (CurrentGameState() != GameState::win && !level->Enemies().empty()) AddEnemies([](const Enemy& enemy) { return enemy.IsActive(); });
    else AddInjectedPlayer();
}

void ResultCameraState::OnGameState(GameState state)
{
    // A win may come while this shot is already live, so the activation code is run again by hand
    // to add the player.
    if (state == GameState::win) OnCameraLive();
    else if (state == GameState::loss) RemovePerson(m_player.Get());
}

void ResultCameraState::OnPersonKilled(PersonBase* person)
{
    // In a bonus level killed persons stay in the group.
    if (!dynamic_cast<const BonusLevelInfo*>(AbstractCustomLevelInfo())) RemovePerson(person);
}

void ResultCameraState::AddInjectedPlayer()
{
    Game::Player* player = m_player.Get();
    AddMember(TargetGroup(), player ? &player->GetTransform() : nullptr, 1.0f, m_playerRadius);
}

template <class Include>
void ResultCameraState::AddEnemies(Include include)
{
    const auto* level = dynamic_cast<const FightLevelInfo*>(AbstractCustomLevelInfo());
    if (!level || level->Enemies().empty()) return;
    // The share is taken from the whole list, not from the enemies admitted: with 4 enemies each
    // weighs 0.25, so 2 admitted ones add 0.5 together. The empty list has returned above, which
    // keeps this from dividing by zero.
    const float weight = 1.0f / static_cast<float>(level->Enemies().size());
    for (const engine::Ref<Enemy>& enemy : level->Enemies())
        if (Enemy* live = enemy.Get(); live && include(*live)) AddMember(TargetGroup(), &live->GetTransform(), weight, m_enemyRadius);
}

} // namespace Game
