#include "game/fighters/posing/DummyController.h"

#include "engine/core/Transform.h"
#include "engine/serialization/codecs/GlmCodecs.h"

namespace Game {

void DummyController::RememberStartPosition()
{
    m_startLocalPosition = GetTransform().LocalPosition();
}

void DummyController::ReturnToStartPosition()
{
    GetTransform().SetLocalPosition(m_startLocalPosition);
}

const engine::FieldTable<DummyController>& DummyController::Fields()
{
    static const auto table = engine::FieldTable<DummyController>{};
    return table;
}

const engine::FieldTable<AvatarIKDummy>& AvatarIKDummy::Fields()
{
    static const auto table = engine::FieldTable<AvatarIKDummy>{DummyController::Fields()}
                                  .Add("m_goal", &AvatarIKDummy::m_goal)
                                  .Add("m_rotationEulerOffset", &AvatarIKDummy::m_rotationEulerOffset);
    return table;
}

void HandIKDummy::Attach(engine::Transform* target)
{
    m_attachTarget = target;
}

void HandIKDummy::TryDisableAttach()
{
    m_attachTarget = nullptr;
}

void HandIKDummy::LateUpdate()
{
    if (engine::Transform* target = m_attachTarget.Get()) GetTransform().SetPosition(target->Position());
}

const engine::FieldTable<HandIKDummy>& HandIKDummy::Fields()
{
    static const auto table = engine::FieldTable<HandIKDummy>{AvatarIKDummy::Fields()};
    return table;
}

const engine::FieldTable<LegDummy>& LegDummy::Fields()
{
    static const auto table = engine::FieldTable<LegDummy>{AvatarIKDummy::Fields()}.Add("m_inverse", &LegDummy::m_inverse);
    return table;
}

} // namespace Game
