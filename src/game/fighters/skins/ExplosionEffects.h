#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace Game {

// The death explosions a skin can play: inactive effects that are copied when one goes off.
class ExplosionEffects : public engine::Behaviour {
public:
    const std::vector<engine::Ref<engine::ParticleSystem>>& AllEffects() const { return m_allEffects; }
    // One drawn uniformly; none when there are none.
    engine::ParticleSystem* GetRandomExplosionEffect() const;

    static const engine::FieldTable<ExplosionEffects>& Fields();

private:
    std::vector<engine::Ref<engine::ParticleSystem>> m_allEffects;
};

} // namespace Game
