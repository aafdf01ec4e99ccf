/*
 * Turns the place of a handle near the head bone into a point for the animator to look at. Update
 * works out the wanted point and moves the target to it, and ActionWithAnimator passes that target
 * to the humanoid. While the centre is dragged or the weight is below 1, the target instead keeps
 * its last offset from the handle.
 */
#include "game/fighters/posing/HeadDummy.h"

#include "game/fighters/posing/IKController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"

namespace Game {
namespace {

constexpr glm::vec3 WorldUp{0.0f, 1.0f, 0.0f};

} // namespace

void HeadDummy::CalculateLookPosition()
{
    using namespace engine::VectorMath;
    const IKController* rig = Rig();
    const engine::Transform* head = BoneTransform();
    const engine::Animator* animator = rig ? rig->Animator() : nullptr;
    if (!head || !animator) return;
    const glm::vec3 right = animator->GetTransform().Right();
    const glm::vec3 direction = Normalized(GetTransform().Position() - head->Position());
    // The look direction is square to both the line from head to handle and the animator's right
    // axis. With right at (1, 0, 0), a handle straight above the head gives (0, 0, 1), and one
    // straight ahead on z gives (0, -1, 0), so tilting the handle forward lowers the gaze.
    m_lookPosition = head->Position() + Normalized(glm::cross(direction, -right));
    if (!IsSelected()) return;
    const glm::vec3 projection = ProjectOnPlane(direction, -right);
    const float angle = SignedAngle(WorldUp, projection, -right);
    // World up is turned by the handle's angle and scaled to the old length, so dragging changes
    // the direction of the bone offset but not its length.
    m_fromBoneOffset = engine::Transform::Euler(-angle * right) * WorldUp * glm::length(m_fromBoneOffset);
}

void HeadDummy::Update()
{
    const IKController* rig = Rig();
    if (!rig || !BoneTransform()) return;
    const glm::vec3 position = GetTransform().Position();
    if (!rig->CenterSelected && rig->IKWeight() >= 1.0f) {
        CalculateLookPosition();
        const float dt = engine::Engine::Current().Time().DeltaTime();
        // Eased in the pose state, set at once otherwise. At speed 10 and a frame of 0.02 s the
        // target covers 0.2 of the remaining way.
        const glm::vec3 target = IsPoseState() ? engine::VectorMath::Lerp(m_targetLookPosition, m_lookPosition, dt * m_lerpSpeed) : m_lookPosition;
        m_targetLookPosition = target;
        m_targetLookPositionOffset = target - position;
    } else {
        // The look point moves with the handle.
        m_targetLookPosition = position + m_targetLookPositionOffset;
    }
}

void HeadDummy::OnPoseStateChanged(bool isPose)
{
    // Refreshes the wanted point but not the target, which catches up in Update.
    if (isPose) CalculateLookPosition();
}

void HeadDummy::OnSelect(bool isSelect)
{
    DummyController::OnSelect(isSelect);
    if (!isSelect) CalculateOffset();
}

void HeadDummy::OnMoveAnimatedComplete()
{
    DummyController::OnMoveAnimatedComplete();
    CalculateOffset();
}

void HeadDummy::ActionWithAnimator(engine::Animator& animator)
{
    if (engine::HumanoidRig* humanoid = animator.Humanoid()) humanoid->SetLookAtPosition(m_targetLookPosition);
}

void HeadDummy::SetLookPosition(const glm::vec3& point, engine::Animator* animator)
{
    // Both points are set, so later easing starts from here and not from the old target.
    m_lookPosition = m_targetLookPosition = point;
    if (engine::HumanoidRig* humanoid = animator ? animator->Humanoid() : nullptr) humanoid->SetLookAtPosition(point);
}

const engine::FieldTable<HeadDummy>& HeadDummy::Fields()
{
    static const auto table = engine::FieldTable<HeadDummy>{DummyController::Fields()}.Add("m_lerpSpeed", &HeadDummy::m_lerpSpeed);
    return table;
}

} // namespace Game
