/*
 * Keeps the player and one enemy follow point in the target group during a fight. A kill moves the
 * focus index on, shrinks the dead member's radius to zero and adds the next point. A loss either
 * zooms a second camera onto the player or drops the player from the group, and a review adds the
 * player back. The tweens run on after the method that started them, so their callbacks look up
 * what they touch again.
 */
#include "game/cameras/states/RunPoseCameraState.h"

#include "game/fighters/Player.h"
#include "game/flow/controllers/FightLevelInfo.h"
#include "game/flow/installers/FightSignals.h"

#include "engine/assets/RefCodec.h"
#include "engine/cameras/TargetGroup.h"
#include "engine/tween/Tweens.h"

namespace Game {

const engine::FieldTable<RunPoseCameraState>& RunPoseCameraState::Fields()
{
    static const auto table = engine::FieldTable<RunPoseCameraState>{TargetGroupCameraState::Fields()}
                                  .Add("m_weaponCollisionCamera", &RunPoseCameraState::m_weaponCollisionCamera)
                                  .Add("m_cameraFocusIndex", &RunPoseCameraState::m_cameraFocusIndex);
    return table;
}

void RunPoseCameraState::Inject(engine::Injector& injector)
{
    TargetGroupCameraState::Inject(injector);
    OnPersonKilledSignal([this](PersonBase* killed) { OnPersonKilled(killed); });
    if (engine::SignalBus* bus = Signals()) {
        // The old subscription goes first, so a second Inject does not leave two review handlers.
        bus->TryUnsubscribe(m_reviewSubscription);
        m_reviewSubscription = bus->Subscribe<int>(*this, FightSignals::OnReview, [this](int value) { OnReview(value); });
    }
}

void RunPoseCameraState::Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo)
{
    TargetGroupCameraState::Init(abstractCustomLevelInfo);
    AddPlayer();
    AddEnemyPoint(FollowPoint(m_cameraFocusIndex));
    SubscribeGameState([this](GameState state) { OnGameState(state); });
}

void RunPoseCameraState::OnGameState(GameState state)
{
    const auto* level = dynamic_cast<const FightLevelInfo*>(AbstractCustomLevelInfo());
    if (state != GameState::loss || !level) return;
    const Game::Player* player = level->Player().Get();
    // The zoom needs a level without a player platform and a player who is no longer alive. Other
    // losses in a fight level take the player out at once.
    if (!level->PlayerPlatform() && player && player->PersonState() != EPersonState::alive) ZoomCamera();
    else RemoveMember(TargetGroup(), LevelPlayer());
}

void RunPoseCameraState::OnPersonKilled(PersonBase* person)
{
    // Once the fight is lost, further kills leave the focus where it is.
    if (CurrentGameState() == GameState::loss) return;
    // The index moves even if the killed person is not in the group. From index 0, the first kill
    // makes it 1 and FollowPoint(1) is added below.
    m_cameraFocusIndex += 1;
    engine::TargetGroup* group = TargetGroup();
    if (person && group && group->FindMember(person->GetTransform()) >= 0) ShrinkAway(person->GetTransform());
    AddEnemyPoint(FollowPoint(m_cameraFocusIndex));
}

void RunPoseCameraState::OnReview(int)
{
    AddPlayer();
}

void RunPoseCameraState::ShrinkAway(engine::Transform& member)
{
    // The lambdas capture these references by value because the tween outlives this call, and
    // either object may be gone before it ends.
    const engine::Ref<engine::TargetGroup> group(TargetGroup());
    const engine::Ref<engine::Transform> target(&member);
    // Looks the entry up by transform on each use. A stored index or pointer could go stale, as
    // members are added and removed while the radius shrinks.
    const auto memberOf = [group, target]() -> engine::TargetGroup::Target* {
        engine::TargetGroup* live = group.Get();
        const engine::Transform* transform = target.Get();
        const int index = live && transform ? live->FindMember(*transform) : -1;
        return index >= 0 ? &live->Targets()[static_cast<std::size_t>(index)] : nullptr;
    };
    engine::Tweens::To<float>(
        [memberOf] {
            const engine::TargetGroup::Target* entry = memberOf();
            return entry ? entry->radius : 0.0f;
        },
        [memberOf](const float& radius) {
            if (engine::TargetGroup::Target* entry = memberOf()) entry->radius = radius;
        },
        0.0f, ShrinkDuration)
        .OnComplete([group, target] {
            // Removal waits for the radius to reach zero, so the framing eases in instead of
            // jumping.
            if (group && target) group->RemoveMember(*target);
        });
}

void RunPoseCameraState::ZoomCamera()
{
    engine::VirtualCamera* camera = m_weaponCollisionCamera.Get();
    if (!camera) return;
    engine::Transform* player = LevelPlayer();
    camera->SetFollow(player);
    camera->SetLookAt(player);
    const engine::Ref<engine::TargetGroup> group(TargetGroup());
    const engine::Ref<engine::Transform> target(player);
    // Widens or narrows the view to 90 from whatever it is now. The player stays in the group
    // until the tween completes, so the group's framing does not change during the zoom.
    engine::Tweens::To(*camera, &engine::VirtualCamera::FieldOfView, &engine::VirtualCamera::SetFieldOfView, ZoomFieldOfView, ZoomDuration)
        .OnComplete([group, target] {
            if (group && target) group->RemoveMember(*target);
        });
}

} // namespace Game
