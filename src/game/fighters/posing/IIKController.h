#pragma once

#include "engine/core/Object.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Animator;
}

namespace Game {

class DummyController;
class IPlayerInfo;

// What the dragging and the fighter see of a posing rig.
class IIKController {
public:
    virtual ~IIKController() = default;
    virtual IPlayerInfo* PlayerInfo() const = 0;
    virtual const std::vector<engine::Ref<DummyController>>& DummyControllers() const = 0;
    virtual engine::Animator* Animator() const = 0;
    // The pose fully overrides the animation.
    virtual bool IsIK() const = 0;
    virtual glm::vec3 GetBonePosition(const DummyController& dummyController) const = 0;
    virtual glm::quat GetBoneRotation(const DummyController& dummyController) const = 0;
};

} // namespace Game
