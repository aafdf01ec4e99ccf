#pragma once

#include "game/fighters/posing/IIKController.h"

#include "engine/animation/HumanBodyBones.h"
#include "engine/animation/IAnimatorIKReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/serialization/FieldTable.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class RotationConstraint;
class Rigidbody;
}

namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}

namespace Game {

class GameConfig;
class HandIKDummy;
class HeadDummy;

// A fighter's posing rig, on the skin's humanoid animator object: it owns the skin's pose
// handles, keeps the ones the level type uses, and in the animator's IK pass blends the pose
// they set over the animation by its weight (1 the pose, 0 the plain animation).
class IKController : public engine::Behaviour, public IIKController, public engine::IAnimatorIKReceiver {
public:
    void Inject(engine::Injector& injector) override;

    // IIKController
    IPlayerInfo* PlayerInfo() const override { return m_playerOwner.Get() ? m_playerInfo : nullptr; }
    const std::vector<engine::Ref<DummyController>>& DummyControllers() const override { return m_controllers; }
    engine::Animator* Animator() const override;
    bool IsIK() const override;
    glm::vec3 GetBonePosition(const DummyController& dummyController) const override;
    glm::quat GetBoneRotation(const DummyController& dummyController) const override;

    // Waits for the level controller, sets the handles up for its kind of level and, for a
    // fighter needing a start pose, starts its idle actions once the animator is ready.
    void Init(IPlayerInfo* playerInfo);
    void DeInit();
    void InitDummies();

    float IKWeight() const { return m_ikWeight; }
    // Also the weight of every rotation constraint of the rig.
    void SetIKWeight(float weight);

    engine::Rigidbody* RootRigidbody() const;
    // The hand handle pulling `goal`, or none.
    HandIKDummy* FindHandDummy(engine::AvatarIKGoal goal) const;
    // Every handle glides back to where it stood when the rig started; the weight drops to 0
    // as the first glide ends.
    void SetDefaultDummyPosition();
    bool IsFightLevel() const { return m_isFightLevel; }
    // The animator's body (hips) position, or zero without an animator.
    glm::vec3 BodyPosition() const;

    // IAnimatorIKReceiver
    void OnAnimatorIK(int layer) override;

    // Written by the centre handle while it is dragged.
    bool CenterSelected = false;
    // Limb handles ride on their bones (the centre handle sets it in bonus levels).
    bool IsFollowByBone = false;
    // The animator's body rotation at the end of the last IK pass.
    glm::quat CachedBodyRotation{1.0f, 0.0f, 0.0f, 0.0f};

    static const engine::FieldTable<IKController>& Fields();

protected:
    void Start() override;
    // Steps the animator by hand when it ran no IK pass since the last frame.
    void Update() override;

private:
    static engine::Routine InitRoutine(engine::Ref<IKController> self);
    void ApplyWeight(engine::Animator& animator) const;
    void DropHandlesOfBonusLevel(const std::vector<HandIKDummy*>& hands, DummyController* chest);

    std::vector<engine::Ref<DummyController>> m_controllers;
    engine::Ref<engine::Animator> m_animator;
    float m_ikWeight = 1.0f;
    engine::Ref<engine::Rigidbody> m_rootRigidbody;
    std::vector<engine::Ref<engine::RotationConstraint>> m_rotationConstraints;
    GameConfig* m_gameConfig = nullptr;
    Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* m_gameDataModel = nullptr;
    IPlayerInfo* m_playerInfo = nullptr;
    // The fighter as an object, to tell when it is gone.
    engine::Ref<engine::Behaviour> m_playerOwner;
    std::vector<glm::vec3> m_dummyPosition;
    bool m_wasOnAnimatorIK = false;
    engine::Ref<HeadDummy> m_headDummy;
    bool m_isFightLevel = false;
};

} // namespace Game
