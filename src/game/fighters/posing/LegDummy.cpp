/*
 * Turns the pose of a leg into a knee hint for the animator's humanoid rig. Update stores the hint
 * point from the leg's two end transforms, and HandleIKHints passes the stored point on, weighted
 * by the rig.
 */
#include "game/fighters/posing/LegDummy.h"

#include "game/fighters/posing/IKController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/RefCodec.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"

namespace Game {

void LegDummy::Update()
{
    AvatarIKDummy::Update();
    const engine::Transform* top = m_topPosition.Get();
    const engine::Transform* bottom = m_bottomPosition.Get();
    // With either end missing, the hint from the last complete update stays in use.
    if (!top || !bottom) return;
    const glm::vec3 half = (top->Position() - bottom->Position()) / 2.0f;
    m_centerPosition = bottom->Position() + half;
    // A quarter turn in the x–y plane. Top (0,1,0) over bottom (0,0,0) gives across (0.5,0,0) and
    // a knee at (1,0.5,0), or (-1,0.5,0) when inverse.
    const glm::vec3 across = m_inverse ? glm::vec3(-half.y, half.x, 0.0f) : glm::vec3(half.y, -half.x, 0.0f);
    m_kneePosition = m_centerPosition + engine::VectorMath::Normalized(across);
}

void LegDummy::HandleIKHints(engine::Animator& animator)
{
    const IKController* rig = Rig();
    engine::HumanoidRig* humanoid = animator.Humanoid();
    if (!rig || !humanoid) return;
    humanoid->SetIKHintPositionWeight(m_hint, rig->IKWeight());
    humanoid->SetIKHintPosition(m_hint, m_kneePosition);
}

const engine::FieldTable<LegDummy>& LegDummy::Fields()
{
    static const auto table = engine::FieldTable<LegDummy>{AvatarIKDummy::Fields()}
                                  .Add("m_hint", &LegDummy::m_hint)
                                  .Add("m_topPosition", &LegDummy::m_topPosition)
                                  .Add("m_bottomPosition", &LegDummy::m_bottomPosition)
                                  .Add("m_inverse", &LegDummy::m_inverse);
    return table;
}

} // namespace Game
