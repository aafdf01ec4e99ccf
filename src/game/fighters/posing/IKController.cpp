#include "game/fighters/posing/IKController.h"

#include "game/fighters/posing/DummyController.h"

#include "engine/assets/RefCodec.h"
#include "engine/animation/RotationConstraint.h"
#include "engine/physics/Rigidbody.h"

namespace Game {

engine::Rigidbody* IKController::RootRigidbody() const
{
    return m_rootRigidbody.Get();
}

void IKController::Init(IPlayerInfo* playerInfo)
{
    m_playerInfo = playerInfo;
    for (const auto& controller : m_controllers)
        if (DummyController* live = controller.Get()) live->RememberStartPosition();
}

void IKController::DeInit()
{
    m_playerInfo = nullptr;
}

void IKController::SetIKWeight(float weight)
{
    m_ikWeight = weight;
    for (const auto& constraint : m_rotationConstraints)
        if (engine::RotationConstraint* live = constraint.Get()) live->SetWeight(weight);
}

HandIKDummy* IKController::FindHandDummy(AvatarIKGoal goal) const
{
    for (const auto& controller : m_controllers) {
        auto* hand = dynamic_cast<HandIKDummy*>(controller.Get());
        if (hand && hand->Goal() == goal) return hand;
    }
    return nullptr;
}

void IKController::SetDefaultDummyPosition()
{
    for (const auto& controller : m_controllers)
        if (DummyController* live = controller.Get()) live->ReturnToStartPosition();
}

const engine::FieldTable<IKController>& IKController::Fields()
{
    static const auto table = engine::FieldTable<IKController>{}
                                  .Add("m_ikWeight", &IKController::m_ikWeight)
                                  .Add("m_rootRigidbody", &IKController::m_rootRigidbody)
                                  .Add("m_controllers", &IKController::m_controllers)
                                  .Add("m_rotationConstraints", &IKController::m_rotationConstraints);
    return table;
}

} // namespace Game
