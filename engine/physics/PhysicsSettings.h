#pragma once

#include "engine/serialization/FieldTable.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

class Engine;

// The physics of the game as content authors it (the built-in resource "PhysicsSettings"):
// gravity, the fixed step, and the pairs of layers, by name, that never meet.
class PhysicsSettings {
public:
    static constexpr const char* ResourceName = "PhysicsSettings";

    // Unknown layer names are logged and left out.
    void ApplyTo(Engine& engine) const;
    // The built-in resource's settings; the defaults, after logging, when it is missing or
    // cannot be read.
    static void ApplyResource(Engine& engine);

    static const FieldTable<PhysicsSettings>& Fields();

private:
    glm::vec3 m_gravity{0.0f, -9.81f, 0.0f};
    float m_fixedTimestep = 0.02f;
    std::vector<std::vector<std::string>> m_ignoredLayerPairs;
};

} // namespace engine
