/*
 * Moves the fighter's body to follow the centre handle and carries other handles along with it.
 * Picking the handle makes its followers children of its transform, so they travel with each drag,
 * and Update then holds them to their own clamps; releasing hands them to the handle's parent. In
 * the IK pass the dragged position is blended into the humanoid's body position.
 */
#include "game/fighters/posing/CenterDummy.h"

#include "game/fighters/posing/IKController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/RefCodec.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/serialization/codecs/AnimationCurveCodec.h"

#include <algorithm>

namespace Game {

glm::vec3 CenterDummy::Position() const
{
    const IKController* rig = Rig();
    return rig ? rig->BodyPosition() : glm::vec3(0.0f);
}

void CenterDummy::Init(EMovePlane movePlane)
{
    DummyController::Init(movePlane);
    const IKController* rig = Rig();
    if (movePlane != EMovePlane::Bonus || !rig) return;
    for (const auto& controller : rig->DummyControllers()) {
        if (controller.Get() == this || !controller) continue;
        // A repeated Init runs this loop again, so followers already listed are passed over.
        if (std::find(m_followControllers.begin(), m_followControllers.end(), controller) == m_followControllers.end())
            m_followControllers.push_back(controller);
    }
}

glm::vec3 CenterDummy::CalculateMovePosition(const glm::vec3& point)
{
    glm::vec3 moved = DummyController::CalculateMovePosition(point);
    // The base pins x in bonus levels; pinning z too leaves only y free to the drag.
    if (MovePlane() == EMovePlane::Bonus) moved.z = GetTransform().Position().z;
    return moved;
}

void CenterDummy::Update()
{
    DummyController::Update();
    if (!IsSelected()) return;
    for (const auto& follower : m_followControllers)
        if (DummyController* live = follower.Get()) live->ClampCurrentPosition();
}

void CenterDummy::OnSelect(bool isSelect)
{
    DummyController::OnSelect(isSelect);
    engine::Transform* parent = isSelect ? &GetTransform() : GetTransform().Parent();
    IKController* rig = Rig();
    if (MovePlane() == EMovePlane::Bonus && rig) rig->IsFollowByBone = !isSelect;
    for (const auto& follower : m_followControllers) {
        DummyController* live = follower.Get();
        if (!live) continue;
        // The new parent must be in place before SkipReturnAnimation, which converts its target
        // into the parent's space.
        live->GetTransform().SetParent(parent, true);
        if (isSelect) live->SkipReturnAnimation();
    }
    if (rig) rig->CenterSelected = isSelect;
}

void CenterDummy::ActionWithAnimator(engine::Animator& animator)
{
    const IKController* rig = Rig();
    engine::HumanoidRig* humanoid = animator.Humanoid();
    if (!rig || !IsInited() || !humanoid) return;
    // A blend of 0 keeps the animated body position, 0.25 goes a quarter of the way to the handle.
    const float blend = std::clamp(m_lerpAnimationCurve.Evaluate(rig->IKWeight()), 0.0f, 1.0f);
    humanoid->SetBodyPosition(engine::VectorMath::Lerp(humanoid->BodyPosition(), GetTransform().Position(), blend));
}

const engine::FieldTable<CenterDummy>& CenterDummy::Fields()
{
    static const auto table = engine::FieldTable<CenterDummy>{DummyController::Fields()}
                                  .Add("m_followControllers", &CenterDummy::m_followControllers)
                                  .Add("m_lerpAnimationCurve", &CenterDummy::m_lerpAnimationCurve);
    return table;
}

} // namespace Game
