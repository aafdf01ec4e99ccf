#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <functional>

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace Game {

// The chest at the end of a bonus level: kicked, it shakes and its lid flies open.
class BonusChest : public engine::Behaviour {
public:
    // `onOpened` runs when the shake and the lid have finished.
    void PlayKickAnimation(std::function<void()> onOpened);
    // Kills a running kick, so its end never reaches a level that is gone.
    void StopKickAnimation();

    static const engine::FieldTable<BonusChest>& Fields();

private:
    engine::Ref<engine::ParticleSystem> m_particleSystem;
    float m_openDuration = 0.5f;
    engine::Ref<engine::Transform> m_chestCap;
    float m_openToAngle = -100.0f;
    float m_shakeDuration = 1.0f;
    float m_shakeForce = 40.0f;
    int m_shakeCount = 10;
};

} // namespace Game
