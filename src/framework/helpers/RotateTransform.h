#pragma once

#include "engine/core/Behaviour.h"
#include "engine/serialization/FieldTable.h"

namespace Orvex::Core::Utils {

// Spins its object about its own up axis on scaled time (coins and gifts on show).
class RotateTransform : public engine::Behaviour {
public:
    float RotationSpeed() const { return m_rotationSpeed; }
    void SetRotationSpeed(float degreesPerSecond) { m_rotationSpeed = degreesPerSecond; }

    static const engine::FieldTable<RotateTransform>& Fields();

protected:
    void Update() override;

private:
    float m_rotationSpeed = 0.0f; // degrees per second
};

} // namespace Orvex::Core::Utils
