#pragma once

#include "game/cameras/BaseCameraState.h"

#include "engine/cameras/TargetGroup.h"
#include "engine/di/SignalBus.h"

namespace Game {

class PersonBase;

// A camera state that frames the player and the level's follow points through a target group:
// the player by one weight and radius, the others by another.
class TargetGroupCameraState : public BaseCameraState {
public:
    void Inject(engine::Injector& injector) override;

    engine::TargetGroup* TargetGroup() const { return m_targetGroup.Get(); }

    static const engine::FieldTable<TargetGroupCameraState>& Fields();

protected:
    // The level's player, else none.
    engine::Transform* LevelPlayer() const;
    // The level's follow point, none past the end.
    engine::Transform* FollowPoint(int index) const;
    void AddPlayer(float weight) { AddMember(TargetGroup(), LevelPlayer(), weight, m_playerRadius); }
    void AddPlayer() { AddPlayer(m_playerWeight); }
    void AddEnemyPoint(engine::Transform* point) { AddMember(TargetGroup(), point, m_enemyWeight, m_enemyRadius); }
    void RemovePerson(const PersonBase* person);

    // Subscribes "PersonKilled" for as long as this state lives.
    void OnPersonKilledSignal(std::function<void(PersonBase*)> handler);
    engine::SignalBus* Signals() const { return m_signalBus; }

    float m_playerWeight = 0.8f;
    float m_playerRadius = 1.0f;
    float m_enemyWeight = 0.2f;
    float m_enemyRadius = 5.0f;

private:
    engine::Ref<engine::TargetGroup> m_targetGroup;
    engine::SignalBus* m_signalBus = nullptr;
    engine::SignalBus::Subscription m_personKilledSubscription;
};

} // namespace Game
