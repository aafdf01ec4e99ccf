/*
 * Draws a weapon's aim line and settles its clash with another weapon. A trigger contact leads to
 * ClashWith, which needs a fight level in its fight state, filters out pairs that must not clash,
 * and then decides for each weapon whether it breaks. The outcome depends on who owns each weapon,
 * which sides may be broken and which weapon is protected by video.
 */
#include "game/fighters/items/WeaponController.h"

#include "game/fighters/PersonBase.h"
#include "game/fighters/items/ShieldController.h"
#include "game/flow/controllers/FightLevelInfo.h"
#include "game/flow/data/GameDataModel.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/LineRenderer.h"

namespace Game {

void WeaponController::Inject(engine::Injector& injector)
{
    BaseHandItem::Inject(injector);
    // Optional, so the pointer may stay null; ClashWith then finds no level and does nothing.
    injector.GetOptional(m_gameData);
}

void WeaponController::Start()
{
    if (engine::LineRenderer* line = m_trajectoryLine.Get()) line->SetEnabled(false);
}

void WeaponController::DrawTrajectory()
{
    engine::LineRenderer* line = m_trajectoryLine.Get();
    if (!line) return;
    line->SetEnabled(true);
    const engine::Transform& start = StartTrajectoryDraw();
    const glm::vec3 from = start.Position();
    // The line runs against the forward axis: from the origin, with forward (0, 0, 1) and the
    // default distance 2, it ends at (0, 0, -2).
    line->SetPositions({from, from - GetTransform().Forward() * m_trajectoryDrawDistance});
}

bool WeaponController::IsInPlay() const
{
    return GetTransform().Parent() != nullptr || IsFlyingProjectile();
}

void WeaponController::OnTriggerEnter(engine::Collider& other)
{
    ClashWith(other);
}

void WeaponController::ClashWith(engine::Collider& other)
{
    auto* level = m_gameData ? dynamic_cast<FightLevelInfo*>(m_gameData->AbstractCustomLevelInfo.Get()) : nullptr;
    if (!level) return;
    m_fightLevelInfo = level;
    if (!IsInPlay() || !level->IsFightState()) return;
    engine::Rigidbody* otherBody = other.AttachedRigidbody();
    if (!otherBody) return;
    engine::SceneObject& otherObject = otherBody->GetSceneObject();

    PersonBase* ownOwner = ParentPerson();
    // A shield is passed over when this weapon has no owner or when the shield belongs to that
    // owner.
    if (auto* shield = otherObject.GetComponent<ShieldController>()) {
        if (!ownOwner || shield->IsHandItemOf(ownOwner)) return;
    }
    PersonBase* otherOwner = otherObject.GetComponentInParent<PersonBase>(true);
    // At least one weapon needs an owner, and two owners must be on different sides.
    if (!ownOwner && !otherOwner) return;
    if (ownOwner && otherOwner && ownOwner->IsMe() == otherOwner->IsMe()) return;
    if (!CanBreakSide(otherOwner)) return;

    auto* opponent = otherObject.GetComponent<WeaponController>();
    if (!opponent || !opponent->IsInPlay()) return;
    // Read before anything is destroyed, so both verdicts rest on the state at the moment of
    // contact.
    const bool opponentBreaksUs = opponent->CanBreakSide(ownOwner);
    const bool ownProtected = IsProtectedByVideo();
    const bool opponentProtected = opponent->IsProtectedByVideo();
    if (ownOwner && opponent->IsHandItemOf(ownOwner)) return;

    // With an owner, this weapon breaks if it is unprotected and the opponent may break its side.
    // Without one, it breaks only when the opponent alone is protected. Two owned, unprotected
    // weapons that may break each other are therefore both destroyed.
    const bool selfBreaks = (ownOwner && !ownProtected && opponentBreaksUs) || (!ownOwner && opponentProtected && !ownProtected);
    if (selfBreaks) DestroyItem(opponent->DestroyOverrideFX());
    // No side test is needed here, because CanBreakSide(otherOwner) has already passed above.
    const bool opponentBreaks = (otherOwner && !opponentProtected) || (!otherOwner && ownProtected);
    if (opponentBreaks) opponent->DestroyItem(DestroyOverrideFX());
}

const engine::FieldTable<WeaponController>& WeaponController::Fields()
{
    static const auto table = engine::FieldTable<WeaponController>{BaseHandItem::Fields()}
                                  .Add("m_handDummy", &WeaponController::m_handDummy)
                                  .Add("m_trajectoryLine", &WeaponController::m_trajectoryLine)
                                  .Add("m_trajectoryDrawDistance", &WeaponController::m_trajectoryDrawDistance);
    return table;
}

} // namespace Game
