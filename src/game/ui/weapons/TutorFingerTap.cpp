/*
 * Drives the finger's animator through three triggers, doing nothing when no animator is set.
 */
#include "game/ui/weapons/TutorFingerTap.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Transform.h"

namespace Game::UI {

const engine::FieldTable<TutorFingerTap>& TutorFingerTap::Fields()
{
    static const auto table = engine::FieldTable<TutorFingerTap>{}.Add("m_animator", &TutorFingerTap::m_animator);
    return table;
}

void TutorFingerTap::Awake()
{
    SetTrigger(ResetTrigger);
}

void TutorFingerTap::Show(const glm::vec3& worldPosition)
{
    // Moved before the trigger fires, so that the show animation starts at the target and not at
    // the finger's previous place.
    GetTransform().SetPosition(worldPosition);
    SetTrigger(ShowTrigger);
}

void TutorFingerTap::Hide()
{
    SetTrigger(HideTrigger);
}

void TutorFingerTap::SetTrigger(const char* trigger)
{
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(trigger);
}

} // namespace Game::UI
