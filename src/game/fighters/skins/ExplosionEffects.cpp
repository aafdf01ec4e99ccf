/*
 * Draws one of the listed explosion effects with the engine's random source and hands out the
 * listed object itself, not a copy.
 */
#include "game/fighters/skins/ExplosionEffects.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/rendering/ParticleSystem.h"

namespace Game {

engine::ParticleSystem* ExplosionEffects::GetRandomExplosionEffect() const
{
    if (m_allEffects.empty()) return nullptr;
    // The upper bound is exclusive: three effects give an index from 0 to 2.
    const int index = engine::Engine::Current().Random().Range(0, static_cast<int>(m_allEffects.size()));
    return m_allEffects[static_cast<std::size_t>(index)].Get();
}

const engine::FieldTable<ExplosionEffects>& ExplosionEffects::Fields()
{
    static const auto table = engine::FieldTable<ExplosionEffects>{}.Add("m_allEffects", &ExplosionEffects::m_allEffects);
    return table;
}

} // namespace Game
