#pragma once

#include "engine/core/Behaviour.h"
#include "engine/serialization/FieldTable.h"

#include <vector>

namespace engine {
class RotationConstraint;
class Rigidbody;
}

namespace Game {

class DummyController;
class HandIKDummy;
class IPlayerInfo;
enum class AvatarIKGoal;

// A fighter's posing rig: the handles that pose the skin and the weight with which the pose
// overrides the animation.
class IKController : public engine::Behaviour {
public:
    void Init(IPlayerInfo* playerInfo);
    void DeInit();
    bool IsInited() const { return m_playerInfo != nullptr; }

    float IKWeight() const { return m_ikWeight; }
    // Also the weight of every rotation constraint of the rig.
    void SetIKWeight(float weight);

    engine::Rigidbody* RootRigidbody() const;
    const std::vector<engine::Ref<DummyController>>& Controllers() const { return m_controllers; }
    // The hand handle pulling `goal`, or none.
    HandIKDummy* FindHandDummy(AvatarIKGoal goal) const;
    // Every handle back where the rig set it up.
    void SetDefaultDummyPosition();

    static const engine::FieldTable<IKController>& Fields();

private:
    float m_ikWeight = 1.0f;
    engine::Ref<engine::Rigidbody> m_rootRigidbody;
    std::vector<engine::Ref<DummyController>> m_controllers;
    std::vector<engine::Ref<engine::RotationConstraint>> m_rotationConstraints;
    IPlayerInfo* m_playerInfo = nullptr;
};

} // namespace Game
