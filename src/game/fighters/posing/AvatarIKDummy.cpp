/*
 * Drives one IK goal from a handle, either its position or its rotation depending on the mode.
 * Update moves a translating handle along with the body, LateUpdate works out the aim of a
 * rotating one, and ActionWithAnimator hands the result to the humanoid rig. In the pose state the
 * values are eased towards their targets over several frames, from the last value kept in the
 * members; otherwise they are applied directly.
 */
#include "game/fighters/posing/AvatarIKDummy.h"

#include "game/fighters/posing/IKController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/serialization/codecs/GlmCodecs.h"

namespace Game {
namespace {

constexpr glm::vec3 WorldUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 WorldForward{0.0f, 0.0f, 1.0f};

float DeltaTime()
{
    return engine::Engine::Current().Time().DeltaTime();
}

} // namespace

void AvatarIKDummy::Update()
{
    DummyController::Update();
    const IKController* rig = Rig();
    // A handle that is selected, attached or not yet set up keeps its place, so following the bone
    // does not override it.
    if (IsAttached() || !IsInited() || IsSelected() || !BoneTransform() || !rig || !rig->IsFollowByBone) return;
    // The handles ride along while the animation moves the body.
    if (m_controllerMode == ControllerMode::Translate) GetTransform().SetPosition(Position());
}

void AvatarIKDummy::LateUpdate()
{
    const IKController* rig = Rig();
    if (m_controllerMode == ControllerMode::Rotate && rig && !rig->CenterSelected) CalculateTargetRotation();
}

void AvatarIKDummy::CalculateTargetRotation()
{
    using namespace engine::VectorMath;
    const IKController* rig = Rig();
    if (!rig) return;
    const glm::vec3 direction = Normalized(GetTransform().Position() - rig->GetBonePosition(*this));
    // Only the direction within the XY plane counts, so a handle straight in front of or behind
    // its bone gives no aim.
    m_projection = ProjectOnPlane(direction, WorldForward);
    // A zero projection leaves the rotation and the offset as they were.
    if (glm::length(m_projection) < ZeroLength) return;
    glm::quat target = engine::Transform::LookRotation(m_projection, WorldUp) * engine::Transform::Euler(m_rotationEulerOffset);
    // Smoothing starts from the previous target; at the default speed of 100, a frame of 0.005 s
    // covers half of the remaining way.
    if (IsPoseState()) target = Lerp(m_targetRotation, target, m_lerpRotationSpeed * DeltaTime());
    m_targetRotation = target;
    m_currentAngle = SignedAngle(WorldUp, m_projection, WorldForward);
    // The offset keeps its length and takes the new direction. For a projection along +x the angle
    // is -90, which turns an offset of length 2 into (2, 0, 0).
    m_fromBoneOffset = engine::Transform::Euler({0.0f, 0.0f, m_currentAngle}) * WorldUp * glm::length(m_fromBoneOffset);
}

void AvatarIKDummy::ActionWithAnimator(engine::Animator& animator)
{
    engine::HumanoidRig* humanoid = animator.Humanoid();
    if (!humanoid) return;
    if (m_controllerMode == ControllerMode::Rotate) {
        humanoid->SetIKRotation(m_goal, m_targetRotation);
        // A rotating goal sets no position and never reaches the hint step.
        return;
    }
    glm::vec3 goal = GetTransform().Position();
    if (IsPoseState()) {
        m_lerpPosition = engine::VectorMath::Lerp(m_lerpPosition, goal, m_lerpPositionSpeed * DeltaTime());
        goal = m_lerpPosition;
    }
    humanoid->SetIKPosition(m_goal, goal);
    HandleIKHints(animator);
}

void AvatarIKDummy::OnPoseStateChanged(bool isPose)
{
    // Seeds the smoothing with the current place; otherwise the goal would glide in from wherever
    // an earlier pose left it.
    if (isPose) m_lerpPosition = GetTransform().Position();
}

void AvatarIKDummy::OnSelect(bool isSelect)
{
    DummyController::OnSelect(isSelect);
    // On release, the rotating goals below this handle may have moved with it, so their aim is
    // worked out afresh.
    if (!isSelect)
        for (AvatarIKDummy* goal : GetSceneObject().GetComponentsInChildren<AvatarIKDummy>(true)) goal->CalculateTargetRotation();
    // Restarts the smoothing at the handle, so no lag from before the selection change remains.
    m_lerpPosition = GetTransform().Position();
}

const engine::FieldTable<AvatarIKDummy>& AvatarIKDummy::Fields()
{
    static const auto table = engine::FieldTable<AvatarIKDummy>{DummyController::Fields()}
                                  .Add("m_controllerMode", &AvatarIKDummy::m_controllerMode)
                                  .Add("m_goal", &AvatarIKDummy::m_goal)
                                  .Add("m_rotationEulerOffset", &AvatarIKDummy::m_rotationEulerOffset)
                                  .Add("m_lerpRotationSpeed", &AvatarIKDummy::m_lerpRotationSpeed)
                                  .Add("m_lerpPositionSpeed", &AvatarIKDummy::m_lerpPositionSpeed);
    return table;
}

} // namespace Game
