/*
 * Poses a humanoid's mapped bones with an analytic two-bone solver and a weighted look-at. The
 * constructor captures the rest pose and the facing directions; every pass restores that pose,
 * collects goals and solves, so one pass's turns do not build on the last. The hips move first
 * because limbs are measured in world space from where the hips leave them, and the look-at comes
 * last, turning the spine before the head and eyes. Unmapped bones are skipped, and a limb needs
 * all three of its own.
 */
#include "engine/animation/HumanoidRig.h"

#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using B = HumanBodyBones;

constexpr float Epsilon = 1e-5f;

// A direction across `axis`, as close to `preferred` as can be.
glm::vec3 Across(const glm::vec3& axis, const glm::vec3& preferred)
{
    glm::vec3 across = VectorMath::ProjectOnPlane(preferred, axis);
    // Fails when `preferred` runs along `axis`, as with a straight limb that shows no bend
    // direction. Z and then Y stand in, and no axis is parallel to both.
    if (glm::length(across) > Epsilon) return glm::normalize(across);
    across = VectorMath::ProjectOnPlane(glm::vec3(0, 0, 1), axis);
    if (glm::length(across) < Epsilon) across = VectorMath::ProjectOnPlane(glm::vec3(0, 1, 0), axis);
    return glm::normalize(across);
}

} // namespace

HumanoidRig::HumanoidRig(Transform& root, const BoneMap& bones)
    : m_root(&root)
{
    for (const auto& [bone, transform] : bones) {
        const auto index = static_cast<std::size_t>(bone);
        if (index >= m_bones.size() || !transform) continue;
        m_bones[index] = transform;
        m_restRotations[index] = transform->LocalRotation();
    }
    if (Transform* hips = Bone(B::Hips)) {
        m_restHipsPosition = hips->LocalPosition();
        // Kept in the hips' own space, so multiplying by their current rotation later gives where
        // the body faces, however the bone's axes are oriented.
        m_bodyForward = glm::inverse(hips->Rotation()) * root.Forward();
    }
    if (Transform* head = Bone(B::Head)) m_headForward = glm::inverse(head->Rotation()) * root.Forward();
    m_bodyPosition = Bone(B::Hips) ? Bone(B::Hips)->Position() : root.Position();
    m_bodyRotation = Bone(B::Hips) ? Bone(B::Hips)->Rotation() : root.Rotation();
}

Transform* HumanoidRig::GetBoneTransform(HumanBodyBones bone) const
{
    const auto index = static_cast<std::size_t>(bone);
    return index < m_bones.size() ? m_bones[index].Get() : nullptr;
}

void HumanoidRig::SetLookAtWeight(float weight, float body, float head, float eyes, float clamp)
{
    m_lookAt.weight = Clamped(weight);
    m_lookAt.body = Clamped(body);
    m_lookAt.head = Clamped(head);
    m_lookAt.eyes = Clamped(eyes);
    m_lookAt.clamp = Clamped(clamp);
}

void HumanoidRig::BeginPass()
{
    for (std::size_t i = 0; i < m_bones.size(); ++i)
        if (Transform* bone = m_bones[i].Get()) bone->SetLocalRotation(m_restRotations[i]);
    Transform* hips = Bone(B::Hips);
    if (hips) hips->SetLocalPosition(m_restHipsPosition);
    Transform* root = m_root.Get();
    // Read back after the reset, so a pass in which no receiver moves the body writes the hips
    // where they already are.
    m_bodyPosition = hips ? hips->Position() : (root ? root->Position() : glm::vec3(0.0f));
    m_bodyRotation = hips ? hips->Rotation() : (root ? root->Rotation() : glm::quat(1, 0, 0, 0));
    // Goals are asked for anew in every pass; what is not asked for stays off.
    for (GoalState& goal : m_goals) goal.positionWeight = goal.rotationWeight = 0.0f;
    for (HintState& hint : m_hints) hint.weight = 0.0f;
    m_lookAt.weight = 0.0f;
}

void HumanoidRig::Solve()
{
    if (Transform* hips = Bone(B::Hips)) {
        hips->SetPosition(m_bodyPosition);
        hips->SetRotation(m_bodyRotation);
    }
    static constexpr Limb Limbs[] = {
        {B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot, AvatarIKGoal::LeftFoot, AvatarIKHint::LeftKnee},
        {B::RightUpperLeg, B::RightLowerLeg, B::RightFoot, AvatarIKGoal::RightFoot, AvatarIKHint::RightKnee},
        {B::LeftUpperArm, B::LeftLowerArm, B::LeftHand, AvatarIKGoal::LeftHand, AvatarIKHint::LeftElbow},
        {B::RightUpperArm, B::RightLowerArm, B::RightHand, AvatarIKGoal::RightHand, AvatarIKHint::RightElbow},
    };
    for (const Limb& limb : Limbs) SolveLimb(limb);
    SolveLookAt();
}

void HumanoidRig::SolveLimb(const Limb& limb)
{
    Transform* upper = Bone(limb.upper);
    Transform* middle = Bone(limb.middle);
    Transform* end = Bone(limb.end);
    if (!upper || !middle || !end) return;
    const GoalState& goal = Goal(limb.goal);

    if (goal.positionWeight > 0.0f) {
        const glm::vec3 a = upper->Position();
        const glm::vec3 b = middle->Position();
        const glm::vec3 c = end->Position();
        // A partial weight moves the target, not the finished joints: at 0.5 the solver aims
        // halfway between the posed end and the goal.
        const glm::vec3 target = VectorMath::Lerp(c, goal.position, goal.positionWeight);
        const float upperLength = glm::length(b - a);
        const float lowerLength = glm::length(c - b);
        const glm::vec3 toTarget = target - a;
        const float reach = glm::length(toTarget);
        if (upperLength > Epsilon && lowerLength > Epsilon && reach > Epsilon) {
            const glm::vec3 along = toTarget / reach;
            // Keeps the triangle solvable: with bones of 1 and 1, a target 3 away is treated as 2,
            // a straight limb. The Epsilon keeps the later division by `distance` away from zero.
            const float distance = std::clamp(reach, std::abs(upperLength - lowerLength) + Epsilon, upperLength + lowerLength);
            const HintState& hint = m_hints[static_cast<int>(limb.hint)];
            const glm::vec3 pole = hint.weight > 0.0f ? VectorMath::Lerp(b, hint.position, hint.weight) : b;
            const glm::vec3 bend = Across(along, pole - a);
            // Law of cosines for the angle at the upper joint. Lengths 1 and 1 with distance 1
            // give cosine 0.5 and sine 0.866, so the knee lies 0.5 along the line and 0.866 out
            // towards the bend.
            const float cosine = std::clamp(
                (upperLength * upperLength + distance * distance - lowerLength * lowerLength) / (2.0f * upperLength * distance),
                -1.0f, 1.0f);
            const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
            const glm::vec3 knee = a + along * (upperLength * cosine) + bend * (upperLength * sine);
            upper->SetRotation(VectorMath::FromToRotation(b - a, knee - a) * upper->Rotation());
            // Read again because turning the upper bone has carried the end with it; the old `c`
            // would give the wrong second turn.
            const glm::vec3 placedEnd = end->Position();
            const glm::vec3 wantedEnd = a + along * distance;
            middle->SetRotation(VectorMath::FromToRotation(placedEnd - knee, wantedEnd - knee) * middle->Rotation());
        }
    }
    // Comes after the position solve, whose turns would otherwise carry the end away from the
    // wanted rotation. It also applies when the position weight is zero.
    if (goal.rotationWeight > 0.0f) end->SetRotation(glm::slerp(end->Rotation(), goal.rotation, goal.rotationWeight));
}

glm::vec3 HumanoidRig::HeadForward() const
{
    const Transform* head = Bone(B::Head);
    return head ? head->Rotation() * m_headForward : glm::vec3(0, 0, 1);
}

void HumanoidRig::TurnTowards(Transform& bone, const glm::vec3& lookDirection, const glm::vec3& direction, float amount)
{
    if (amount <= 0.0f) return;
    const glm::quat turn = glm::slerp(glm::quat(1, 0, 0, 0), VectorMath::FromToRotation(lookDirection, direction), amount);
    bone.SetRotation(turn * bone.Rotation());
}

void HumanoidRig::SolveLookAt()
{
    Transform* head = Bone(B::Head);
    if (!head || m_lookAt.weight <= 0.0f) return;
    glm::vec3 direction = VectorMath::Normalized(m_lookAt.position - head->Position());
    if (direction == glm::vec3(0.0f)) return;

    // The clamp keeps the look within (1 − clamp) × 180° of where the body faces.
    const Transform* hips = Bone(B::Hips);
    const glm::vec3 bodyForward = hips ? hips->Rotation() * m_bodyForward : HeadForward();
    const float limit = (1.0f - m_lookAt.clamp) * 180.0f;
    const float angle = VectorMath::Angle(bodyForward, direction);
    if (angle > limit) {
        // Swings the body's forward by exactly `limit` towards the target: at clamp 0.5, a target
        // 120° off is pulled back to 90°.
        const glm::vec3 axis = Across(bodyForward, direction);
        direction = glm::angleAxis(glm::radians(limit), VectorMath::Normalized(glm::cross(bodyForward, axis))) * bodyForward;
    }

    const float weight = m_lookAt.weight;
    for (B spine : {B::Spine, B::Chest, B::UpperChest}) {
        // Each bone takes a third of the body share from what is left, since HeadForward is read
        // anew. With full weights and 90° to go, three bones that carry the head leave 60°, 40°
        // and about 27°.
        if (Transform* bone = Bone(spine)) TurnTowards(*bone, HeadForward(), direction, weight * m_lookAt.body / 3.0f);
    }
    TurnTowards(*head, HeadForward(), direction, weight * m_lookAt.head);
    for (B eye : {B::LeftEye, B::RightEye}) {
        // The eyes are measured by the head's forward, so they add only to what the head's turn
        // left over.
        if (Transform* bone = Bone(eye)) TurnTowards(*bone, HeadForward(), direction, weight * m_lookAt.eyes);
    }
}

} // namespace engine
