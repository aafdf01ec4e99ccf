/*
 * Animates a bow's string by moving the z of a single line point, in step with the shooting weapon
 * it extends. Setup and ResetWeapon pull that point to the hand grip, and UseWeapon tweens it back
 * to 0. A single tween handle covers the snap, and it is stopped before another snap, a redraw or
 * destruction.
 */
#include "game/fighters/items/BowWeaponController.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Transform.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/tween/Tweens.h"

namespace Game {
namespace {

constexpr int NockingPoint = 1;

float NockingZ(const engine::LineRenderer& line)
{
    return line.GetPosition(NockingPoint).z;
}

// Reads the point back first, so x and y survive and only z changes. Together with NockingZ it
// forms the getter and setter that the tween works through.
void SetNockingZ(engine::LineRenderer& line, const float& z)
{
    glm::vec3 point = line.GetPosition(NockingPoint);
    point.z = z;
    line.SetPosition(NockingPoint, point);
}

} // namespace

engine::LineRenderer* BowWeaponController::LineRenderer() const
{
    return m_lineRenderer.Get();
}

void BowWeaponController::Setup(PersonBase* parentPerson)
{
    ShootWeaponController::Setup(parentPerson);
    if (HandDummy()) ChangeLineRenderer();
}

void BowWeaponController::ChangeLineRenderer()
{
    engine::LineRenderer* line = LineRenderer();
    const engine::Transform* grip = HandDummy();
    if (!line || !grip) return;
    // The grip's world position is turned into the line's own space first. For an unrotated,
    // unscaled line at (0, 1, 0) and a grip at (0, 1, -0.4), the nocking z becomes -0.4.
    SetNockingZ(*line, line->GetTransform().InverseTransformPoint(grip->Position()).z);
}

void BowWeaponController::UseWeapon()
{
    ShootWeaponController::UseWeapon();
    engine::LineRenderer* line = LineRenderer();
    if (!line) return;
    KillStringTween();
    // With the default linear ease and 0.2 seconds, a string drawn to -0.4 is at -0.2 after 0.1
    // seconds.
    m_tween = engine::Tweens::To(*line, &NockingZ, &SetNockingZ, 0.0f, m_resetDuration)
                  .SetEase(m_resetEase)
                  .OnComplete([this] { m_tween = {}; });
}

void BowWeaponController::ResetWeapon()
{
    ShootWeaponController::ResetWeapon();
    // A snap still running would undo the drawn string.
    KillStringTween();
    ChangeLineRenderer();
}

void BowWeaponController::OnDestroy()
{
    // The completion callback captures this, so the tween must not outlive the object.
    KillStringTween();
    ShootWeaponController::OnDestroy();
}

void BowWeaponController::KillStringTween()
{
    m_tween.Kill();
    m_tween = {};
}

const engine::FieldTable<BowWeaponController>& BowWeaponController::Fields()
{
    static const auto table = engine::FieldTable<BowWeaponController>{ShootWeaponController::Fields()}
                                  .Add("m_lineRenderer", &BowWeaponController::m_lineRenderer)
                                  .Add("m_resetDuration", &BowWeaponController::m_resetDuration)
                                  .Add("m_resetEase", &BowWeaponController::m_resetEase);
    return table;
}

} // namespace Game
