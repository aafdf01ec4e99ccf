#pragma once

#include "game/bonus/Wall.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace Game {

// The walls of a bonus level in the order the fighter meets them, and the one it is at.
class WallsController : public engine::Behaviour {
public:
    void Init();
    // The next wall becomes current; false (the last wall kept, deselected) when none is left.
    bool TryIncreaseWall();
    void DeInit();

    const std::vector<engine::Ref<Wall>>& Walls() const { return m_walls; }
    Wall* CurrentWall() const { return m_currentWall.Get(); }

    static const engine::FieldTable<WallsController>& Fields();

private:
    engine::Ref<engine::ParticleSystem> m_correctParticle;
    std::vector<engine::Ref<Wall>> m_walls;
    int m_wallIndex = 0;
    engine::Ref<Wall> m_currentWall;
};

} // namespace Game
