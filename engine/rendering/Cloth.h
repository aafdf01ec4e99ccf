#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

namespace engine {

// Cloth on a skinned mesh. Nothing is simulated headless; what is kept is where the simulation
// last started: switching the cloth on starts it afresh from the object's pose at that moment,
// so a jump made while it is off is not felt as motion.
class Cloth : public Behaviour {
public:
    const glm::vec3& SimulationStart() const { return m_simulationStart; }

protected:
    void OnEnable() override { m_simulationStart = GetTransform().Position(); }

private:
    glm::vec3 m_simulationStart{0.0f};
};

} // namespace engine
