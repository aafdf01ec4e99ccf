#pragma once

#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <map>

namespace engine {

// The humanoid side of an animator: its bones by role, and what an IK pass asks of them. Clips
// are not sampled, so the animation's pose is the pose the bones had when they were mapped; each
// pass starts from it, lets the IK receivers set goals, then solves: body (hips) position and
// rotation, the two-bone limbs towards their goals bending towards their hints, the goals'
// rotations, and the look-at.
class HumanoidRig {
public:
    using BoneMap = std::map<HumanBodyBones, Transform*>;

    HumanoidRig(Transform& root, const BoneMap& bones);

    Transform* GetBoneTransform(HumanBodyBones bone) const;

    // The body is the hips: where the animation puts them until a receiver moves them.
    glm::vec3 BodyPosition() const { return m_bodyPosition; }
    void SetBodyPosition(const glm::vec3& position) { m_bodyPosition = position; }
    glm::quat BodyRotation() const { return m_bodyRotation; }
    void SetBodyRotation(const glm::quat& rotation) { m_bodyRotation = glm::normalize(rotation); }

    void SetIKPosition(AvatarIKGoal goal, const glm::vec3& position) { Goal(goal).position = position; }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = Clamped(weight); }
    void SetIKRotation(AvatarIKGoal goal, const glm::quat& rotation) { Goal(goal).rotation = glm::normalize(rotation); }
    void SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = Clamped(weight); }
    glm::vec3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    void SetIKHintPosition(AvatarIKHint hint, const glm::vec3& position) { Hint(hint).position = position; }
    void SetIKHintPositionWeight(AvatarIKHint hint, float weight) { Hint(hint).weight = Clamped(weight); }

    void SetLookAtPosition(const glm::vec3& position) { m_lookAt.position = position; }
    // `clamp` 0 lets the head turn all the way round, 0.5 at most 90°, 1 not at all.
    void SetLookAtWeight(float weight, float body = 0.0f, float head = 1.0f, float eyes = 0.0f, float clamp = 0.5f);

    // One pass: reset to the animation's pose, ask the receivers on `receivers`, solve.
    template <class AskReceivers>
    void RunPass(AskReceivers askReceivers)
    {
        BeginPass();
        askReceivers();
        Solve();
    }

private:
    struct GoalState {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    struct HintState {
        glm::vec3 position{0.0f};
        float weight = 0.0f;
    };
    struct LookAtState {
        glm::vec3 position{0.0f};
        float weight = 0.0f;
        float body = 0.0f;
        float head = 1.0f;
        float eyes = 0.0f;
        float clamp = 0.5f;
    };
    struct Limb {
        HumanBodyBones upper, middle, end;
        AvatarIKGoal goal;
        AvatarIKHint hint;
    };

    static float Clamped(float weight) { return weight < 0.0f ? 0.0f : (weight > 1.0f ? 1.0f : weight); }
    GoalState& Goal(AvatarIKGoal goal) { return m_goals[static_cast<int>(goal)]; }
    const GoalState& Goal(AvatarIKGoal goal) const { return m_goals[static_cast<int>(goal)]; }
    HintState& Hint(AvatarIKHint hint) { return m_hints[static_cast<int>(hint)]; }
    Transform* Bone(HumanBodyBones bone) const { return m_bones[static_cast<int>(bone)].Get(); }

    void BeginPass();
    void Solve();
    void SolveLimb(const Limb& limb);
    void SolveLookAt();
    // Turns `bone` by `amount` of the turn that points its look direction along `direction`.
    void TurnTowards(Transform& bone, const glm::vec3& lookDirection, const glm::vec3& direction, float amount);
    glm::vec3 HeadForward() const;

    Ref<Transform> m_root;
    std::array<Ref<Transform>, static_cast<int>(HumanBodyBones::Count)> m_bones;
    std::array<glm::quat, static_cast<int>(HumanBodyBones::Count)> m_restRotations{};
    glm::vec3 m_restHipsPosition{0.0f};
    glm::vec3 m_headForward{0.0f, 0.0f, 1.0f}; // the head's look direction in its own space
    glm::vec3 m_bodyForward{0.0f, 0.0f, 1.0f}; // the root's forward in the hips' space

    glm::vec3 m_bodyPosition{0.0f};
    glm::quat m_bodyRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::array<GoalState, 4> m_goals{};
    std::array<HintState, 4> m_hints{};
    LookAtState m_lookAt;
};

} // namespace engine
