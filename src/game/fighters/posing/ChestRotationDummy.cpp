/*
 * Turns the handle's lean around the body into an angle and applies that angle to the fighter's
 * body rotation. ActionWithAnimator records the body position in the IK pass, Update measures the
 * lean from it, and the next IK pass uses the resulting m_totalAngle. The head handle is swung by
 * the same angle while this handle is held or gliding back.
 */
#include "game/fighters/posing/ChestRotationDummy.h"

#include "game/fighters/posing/CenterDummy.h"
#include "game/fighters/posing/HeadDummy.h"
#include "game/fighters/posing/IKController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"

#include <algorithm>

namespace Game {
namespace {

constexpr glm::vec3 WorldUp{0.0f, 1.0f, 0.0f};

} // namespace

bool ChestRotationDummy::IsFightLevel() const
{
    const IKController* rig = Rig();
    return rig && rig->IsFightLevel();
}

void ChestRotationDummy::Init(EMovePlane movePlane)
{
    DummyController::Init(movePlane);
    // Separate from the base class's push subscription, which only the player's handles get; the
    // check keeps a repeated Init from subscribing twice.
    if (engine::SignalBus* bus = Signals(); bus && !m_pushSubscription)
        m_pushSubscription = bus->Subscribe<int>(*this, FightSignals::OnPush, [this] { m_isPushed = true; });
}

void ChestRotationDummy::DeInit()
{
    if (engine::SignalBus* bus = Signals()) bus->TryUnsubscribe(m_pushSubscription);
    // Emptying the token lets a later Init subscribe again.
    m_pushSubscription = {};
    DummyController::DeInit();
}

void ChestRotationDummy::Update()
{
    using namespace engine::VectorMath;
    const CenterDummy* center = m_centerDummy.Get();
    // Until the first IK pass has stored a body position there is nothing to measure from, and a
    // held centre handle leaves the angle alone.
    if (m_centerBodyPosition == NoBodyPosition || (center && center->IsSelected())) return;
    const IKController* rig = Rig();
    const engine::Animator* animator = rig ? rig->Animator() : nullptr;
    const bool fight = IsFightLevel();
    if (!(m_isPushed && fight) && animator) {
        const engine::Transform& axes = animator->GetTransform();
        const glm::vec3 normal = fight ? axes.Right() : -axes.Forward();
        m_projection = ProjectOnPlane(Normalized(GetTransform().Position() - m_centerBodyPosition), normal);
        const float side = axes.Forward().x >= 0.0f ? 1.0f : -1.0f;
        float angle = (SignedAngle(m_projection, WorldUp, normal) + m_angleOffset) * side;
        if (IsPoseState()) {
            // The limit of 1 stops a long frame from overshooting. With a frame of 0.02 and speed
            // 5, t is 0.1, so an angle going from 0 to 30 moves to 3.
            const float t = std::clamp(engine::Engine::Current().Time().DeltaTime() * m_lerpRotationSpeed, 0.0f, 1.0f);
            angle = m_totalAngle + (angle - m_totalAngle) * t;
        }
        m_totalAngle = angle;
    }
    if (IsSelected()) SwingHead();
}

void ChestRotationDummy::SwingHead()
{
    if (HeadDummy* head = m_headDummy.Get()) {
        // The offset must be turned first, because SetDummyToBone places the head handle by it.
        head->SetBoneOffsetRotation(m_totalAngle);
        head->SetDummyToBone();
    }
}

void ChestRotationDummy::OnMoveAnimatedTick()
{
    // A gliding handle is no longer selected, so Update would not swing the head for it.
    SwingHead();
}

void ChestRotationDummy::CalculateOffset()
{
    const IKController* rig = Rig();
    const engine::Animator* animator = rig ? rig->Animator() : nullptr;
    if (animator) {
        const engine::Transform& axes = animator->GetTransform();
        const glm::vec3 axis = IsFightLevel() ? axes.Right() : axes.Forward();
        m_angleOffset = engine::VectorMath::SignedAngle(m_projection, WorldUp, axis);
    }
    DummyController::CalculateOffset();
}

void ChestRotationDummy::ActionWithAnimator(engine::Animator& animator)
{
    const IKController* rig = Rig();
    engine::HumanoidRig* humanoid = animator.Humanoid();
    if (!rig || !IsInited() || !humanoid) return;
    const engine::Transform& axes = animator.GetTransform();
    const glm::vec3 axis = IsFightLevel() ? axes.Forward() : axes.Right();
    m_centerBodyPosition = humanoid->BodyPosition();
    // The scaled axis serves as Euler angles: axis (1, 0, 0) and an angle of 20 give -20 degrees
    // about x. Multiplying on the right applies the turn in the start rotation's own frame.
    const glm::quat turned = m_startRotation * engine::Transform::Euler(-axis * m_totalAngle);
    const float weight = rig->IKWeight();
    humanoid->SetBodyRotation(engine::VectorMath::Lerp(humanoid->BodyRotation(), turned, weight));
    if (CenterDummy* center = m_centerDummy.Get()) {
        engine::Transform& centre = center->GetTransform();
        // The centre handle takes the same turn at the same weight, so handles parented to it
        // swing round with the body.
        centre.SetRotation(engine::VectorMath::Lerp(centre.Rotation(), turned, weight));
    }
}

const engine::FieldTable<ChestRotationDummy>& ChestRotationDummy::Fields()
{
    static const auto table = engine::FieldTable<ChestRotationDummy>{DummyController::Fields()}
                                  .Add("m_centerDummy", &ChestRotationDummy::m_centerDummy)
                                  .Add("m_headDummy", &ChestRotationDummy::m_headDummy)
                                  .Add("m_lerpRotationSpeed", &ChestRotationDummy::m_lerpRotationSpeed);
    return table;
}

} // namespace Game
