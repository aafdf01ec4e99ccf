#pragma once

#include "engine/core/Behaviour.h"

#include <glm/glm.hpp>

namespace Orvex::TechArt::Tools::Eyes {

class BaseEyesMovement;
class EyesHandler;

// Demo driver: its "Start" and "Stop" commands run a movement towards `target`.
class EyesMovementTest : public engine::Behaviour {
public:
    void Setup(EyesHandler& handler, BaseEyesMovement& movement, const glm::vec3& target);

    void StartCommand();
    void StopCommand();

protected:
    void Awake() override;

private:
    EyesHandler* m_handler = nullptr;
    BaseEyesMovement* m_movement = nullptr;
    glm::vec3 m_target{0.0f};
};

} // namespace Orvex::TechArt::Tools::Eyes
