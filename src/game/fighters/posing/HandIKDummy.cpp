/*
 * Runs a hand handle that either moves freely or holds on to a point, and keeps its weapon handle
 * in step. While attached, Update pulls the hand toward the point and selection is ignored;
 * otherwise the work falls to AvatarIKDummy. If there is a weapon handle, AttachTo switches it off
 * and zeroes the hand's rotation offset, and TryDisableAttach reverses both.
 */
#include "game/fighters/posing/HandIKDummy.h"

#include "game/fighters/posing/IKController.h"
#include "game/fighters/posing/IPlayerInfo.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"

namespace Game {

void HandIKDummy::Update()
{
    const IKController* rig = Rig();
    if (!rig) return;
    if (const engine::Transform* point = AttachPoint()) {
        engine::Transform& transform = GetTransform();
        // The blend starts from the current position, so it adds up over updates: at weight 0.5 a
        // gap of 0.8 to a still point becomes 0.4, then 0.2. At 1 the hand sits on the point, at 0
        // it stays put.
        transform.SetPosition(engine::VectorMath::Lerp(transform.Position(), point->Position(), rig->IKWeight()));
        return;
    }
    AvatarIKDummy::Update();
}

void HandIKDummy::AttachTo(engine::Transform* point)
{
    DummyController::AttachTo(point);
    AvatarIKDummy* weapon = m_weaponDummy.Get();
    if (!weapon) return;
    weapon->SetDummyActive(false);
    // Saved before it is zeroed, so that TryDisableAttach has the hand's own offset to put back.
    m_startRotationEulerOffset = m_rotationEulerOffset;
    m_rotationEulerOffset = glm::vec3(0.0f);
    const auto* otherHand = point ? point->GetSceneObject().GetComponent<HandIKDummy>() : nullptr;
    // If the point is another hand with a weapon handle, this weapon handle attaches to that one
    // as well.
    if (AvatarIKDummy* otherWeapon = otherHand ? otherHand->WeaponDummy() : nullptr) weapon->AttachTo(&otherWeapon->GetTransform());
}

void HandIKDummy::TryDisableAttach()
{
    DummyController::TryDisableAttach();
    AvatarIKDummy* weapon = m_weaponDummy.Get();
    if (!weapon) return;
    weapon->TryDisableAttach();
    weapon->SetDummyActive(true);
    m_rotationEulerOffset = m_startRotationEulerOffset;
}

void HandIKDummy::ActionWithAnimator(engine::Animator& animator)
{
    const IKController* rig = Rig();
    if (!rig) return;
    const IPlayerInfo* fighter = rig->PlayerInfo();
    // An attached hand is left out of the pass while the fighter is landing, unless the weight is
    // full.
    if (IsAttached() && !engine::VectorMath::Approximately(rig->IKWeight(), 1.0f) && fighter && fighter->IsLanding()) return;
    AvatarIKDummy::ActionWithAnimator(animator);
}

void HandIKDummy::OnSelect(bool isSelect)
{
    if (IsAttached()) return;
    if (AvatarIKDummy* weapon = m_weaponDummy.Get()) {
        // A hand released away from its start leaves the weapon handle under the hand's parent, so
        // the hand's way back does not drag it along.
        if (!isSelect) weapon->GetTransform().SetParent(IsNearStartPosition() ? &GetTransform() : GetTransform().Parent(), true);
        weapon->SetIsSelected(isSelect);
    }
    AvatarIKDummy::OnSelect(isSelect);
}

void HandIKDummy::OnMoveAnimatedComplete()
{
    DummyController::OnMoveAnimatedComplete();
    // The weapon handle stayed behind while the hand glided back; it rejoins the hand now.
    if (AvatarIKDummy* weapon = m_weaponDummy.Get()) weapon->GetTransform().SetParent(&GetTransform(), true);
}

const engine::FieldTable<HandIKDummy>& HandIKDummy::Fields()
{
    static const auto table
        = engine::FieldTable<HandIKDummy>{AvatarIKDummy::Fields()}.Add("m_weaponDummy", &HandIKDummy::m_weaponDummy);
    return table;
}

} // namespace Game
