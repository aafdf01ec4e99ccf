/*
 * The calls a driver makes on a movement: bind it to a handler first, then set a target, start and
 * stop.
 */
#pragma once

#include <glm/glm.hpp>

namespace Orvex::TechArt::Tools::Eyes {

class EyesHandler;

class IEyesMovement {
public:
    virtual ~IEyesMovement() = default;
    virtual void Init(EyesHandler& handler) = 0;
    virtual void SetTarget(const glm::vec3& target) = 0;
    virtual void StartMovement() = 0;
    virtual void StopMovement() = 0;
};

} // namespace Orvex::TechArt::Tools::Eyes
