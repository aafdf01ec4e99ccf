#pragma once

#include <glm/gtc/quaternion.hpp>

namespace Game {

class PersonMesh;

// What the rig reads of the fighter that owns it.
class IPlayerInfo {
public:
    virtual ~IPlayerInfo() = default;
    virtual PersonMesh* GetPersonMesh() const = 0;
    virtual bool IsLanding() const = 0;
    virtual bool NeedStartPose() const = 0;
    virtual void SetNeedStartPose(bool value) = 0;
    virtual glm::quat ChestRotation() const = 0;
};

} // namespace Game
