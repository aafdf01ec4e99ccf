/*
 * Carries a pose handle from set-up through picking, dragging and dropping to its glide home. Init
 * starts a routine that waits for the rig's animator, then looks up the bone and, for the player's
 * handles, subscribes to the fight signals that switch the pose state. Offsets from the bone,
 * stored by CalculateOffset and at the first pick, define where the handle belongs; dropping,
 * gliding and swinging all work from them. Attaching switches the handle off and lets Update move
 * it instead.
 */
#include "game/fighters/posing/DummyController.h"

#include "game/fighters/Player.h"
#include "game/fighters/posing/DummyConfig.h"
#include "game/fighters/posing/DummyManager.h"
#include "game/fighters/posing/IKController.h"
#include "game/fighters/posing/clamps/AbstractClamp.h"
#include "game/fighters/skins/PersonMesh.h"

#include "engine/animation/Animator.h"
#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/serialization/codecs/GlmCodecs.h"
#include "engine/tween/TransformTweens.h"

namespace Game {
namespace {

constexpr glm::vec3 WorldUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 WorldForward{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 WorldBack{0.0f, 0.0f, -1.0f};
constexpr glm::quat Identity{1.0f, 0.0f, 0.0f, 0.0f};

// The rotation about the forward axis by `degrees`.
glm::quat AboutForward(float degrees)
{
    return engine::Transform::Euler({0.0f, 0.0f, degrees});
}

} // namespace

void DummyController::Inject(engine::Injector& injector)
{
    // Both may stay null: without a bus no signals are sent or heard, and without a config the
    // glide lasts 0.5 and the stay-put distance is 0.1.
    injector.GetOptional(m_signalBus);
    injector.GetOptional(m_config);
}

AbstractClamp* DummyController::Clamp() const
{
    return m_clamp.Get();
}

DummyManager* DummyController::GetDummyManager() const
{
    return m_dummyManager.Get();
}

void DummyController::SetDummyManager(DummyManager* manager)
{
    m_dummyManager = manager;
}

glm::vec3 DummyController::Position() const
{
    const engine::Transform* bone = m_boneTransform.Get();
    return bone ? bone->Position() : glm::vec3(0.0f);
}

void DummyController::Init(EMovePlane movePlane)
{
    // m_initializing covers the frames spent waiting, when a second call would otherwise start a
    // second routine. A call turned away here does not change the move plane either.
    if (m_isInited || m_initializing) return;
    m_movePlane = movePlane;
    m_initializing = true;
    // Not one of the handle's own routines: those stop while it is inactive, and this one waits on.
    engine::Engine::Current().Routines().Start(WaitForAnimator(this));
}

engine::Routine DummyController::WaitForAnimator(engine::Ref<DummyController> self)
{
    while (true) {
        // The handle, its rig and the animator are looked up again on each pass, since any of them
        // may be gone after a frame's wait.
        DummyController* live = self.Get();
        const IKController* rig = live ? live->Rig() : nullptr;
        const engine::Animator* animator = rig ? rig->Animator() : nullptr;
        if (!animator) {
            // Clearing the flag lets Init be tried again once the rig has an animator.
            if (live) live->m_initializing = false;
            co_return;
        }
        if (animator->IsInitialized()) break;
        co_await engine::NextFrame{};
    }
    if (DummyController* live = self.Get()) live->FinishInit();
}

void DummyController::FinishInit()
{
    m_initializing = false;
    OnAnimatorInited();
    if (IsPlayersHandle()) Subscribe();
    // Set last, so overrides of ActionWithAnimator that test IsInited write no goal before the
    // bone lookup and the subscriptions are done.
    m_isInited = true;
}

bool DummyController::IsPlayersHandle() const
{
    const IKController* rig = Rig();
    // A rig without player info also gives false, as dynamic_cast turns null into null.
    return rig && dynamic_cast<const Player*>(rig->PlayerInfo()) != nullptr;
}

void DummyController::Subscribe()
{
    if (!m_signalBus) return;
    // Dropping earlier subscriptions first keeps one signal from being handled twice.
    Unsubscribe();
    // Tied to the handle, so a handle destroyed without DeInit hears nothing more.
    m_selectChangeSubscription
        = m_signalBus->Subscribe<DummySignalData>(*this, [this](const DummySignalData& data) { OnDummySelectChange(data); });
    m_selectedSubscription = m_signalBus->Subscribe<FightSignals::OnSelectedPayload>(
        *this, FightSignals::OnSelected, [this] { OnWeaponSetItemSelected(); });
    m_pushSubscription = m_signalBus->Subscribe<int>(*this, FightSignals::OnPush, [this] { OnPush(); });
    m_nearWallSubscription = m_signalBus->Subscribe<bool>(*this, FightSignals::OnNearWall, [this](bool near) { OnNearWall(near); });
}

void DummyController::Unsubscribe()
{
    if (!m_signalBus) return;
    for (engine::SignalBus::Subscription* subscription :
        {&m_selectChangeSubscription, &m_selectedSubscription, &m_pushSubscription, &m_nearWallSubscription}) {
        m_signalBus->TryUnsubscribe(*subscription);
        *subscription = {};
    }
}

void DummyController::DeInit()
{
    m_isPoseState = false;
    m_isInited = false;
    // Called directly, so subclasses hear that the pose state is off even if it was off already.
    OnPoseStateChanged(false);
    Unsubscribe();
}

void DummyController::OnDestroy()
{
    DeInit();
}

void DummyController::OnAnimatorInited()
{
    const IKController* rig = Rig();
    const engine::Animator* animator = rig ? rig->Animator() : nullptr;
    m_boneTransform = animator ? animator->GetBoneTransform(m_bonesType) : nullptr;
}

void DummyController::CalculateOffset()
{
    // Position is virtual, so a subclass may measure from something other than its bone. The start
    // offset stays as the reference for SetBoneOffsetRotation, while m_fromBoneOffset is turned
    // later.
    m_fromBoneOffset = m_startFromBoneOffset = GetTransform().Position() - Position();
}

void DummyController::SetIsSelected(bool selected)
{
    const IKController* rig = Rig();
    // An identity rotation means nothing is recorded yet, so normally the first pick stores the
    // offset and later picks keep it. If the cached body rotation is itself identity, the next
    // pick records again.
    if (selected && engine::VectorMath::Approximately(m_defaultBodyRotation, Identity) && rig && rig->Animator()) {
        m_fromBoneOffset = GetTransform().Position() - Position();
        m_defaultBodyRotation = rig->CachedBodyRotation;
    }
    // Runs before the flag changes, so overrides and signal listeners still read the former value
    // from IsSelected.
    OnSelect(selected);
    m_isSelected = selected;
}

void DummyController::SetIsPoseState(bool pose)
{
    m_isPoseState = pose;
    OnPoseStateChanged(pose);
}

glm::quat DummyController::RelativeBodyRotation() const
{
    const IKController* rig = Rig();
    return rig ? engine::VectorMath::RotateTowards(m_defaultBodyRotation, rig->CachedBodyRotation, 360.0f) : Identity;
}

glm::vec3 DummyController::CalculateMovePosition(const glm::vec3& point)
{
    const glm::vec3 current = GetTransform().Position();
    glm::vec3 moved = point;
    // Fight levels leave x and y free, the others y and z. Without a clamp and with a lowest
    // height of 0.2, a handle at (2, 1, 0) dragged to (3, 0.1, 4) in a fight level lands on (3,
    // 0.2, 0).
    if (m_movePlane == EMovePlane::Fight) moved.z = current.z;
    else moved.x = current.x;
    if (AbstractClamp* clamp = m_clamp.Get()) moved = clamp->ClampPosition(moved);
    // Applied after the clamp, so the clamp's result cannot end up below the lowest height.
    moved.y = std::max(moved.y, m_minPosY);
    return moved;
}

void DummyController::Move(const glm::vec3& point)
{
    GetTransform().SetPosition(CalculateMovePosition(point));
}

void DummyController::Update()
{
    if (const engine::Transform* point = m_attachPoint.Get(); point && !m_isActive) GetTransform().SetPosition(point->Position());
}

void DummyController::AttachTo(engine::Transform* point)
{
    // Stored before Update starts moving the handle, so TryDisableAttach can put it back.
    m_preAttachLocalPosition = GetTransform().LocalPosition();
    m_attachPoint = point;
    // Also disables the collider and stops a running glide, which would otherwise pull against the
    // attach point.
    SetDummyActive(false);
}

void DummyController::TryDisableAttach()
{
    if (!IsAttached()) return;
    m_attachPoint = nullptr;
    GetTransform().SetLocalPosition(m_preAttachLocalPosition);
    m_isActive = true;
    if (engine::Collider* collider = m_collider.Get()) collider->SetEnabled(true);
    OnActiveChanged.Raise(true);
}

void DummyController::DisableAttach()
{
    // Unlike TryDisableAttach, this restores no position and does not ask whether the handle was
    // attached: it is switched on and the event raised either way.
    m_attachPoint = nullptr;
    m_isActive = true;
    if (engine::Collider* collider = m_collider.Get()) collider->SetEnabled(true);
    OnActiveChanged.Raise(true);
}

void DummyController::SetDummyActive(bool active)
{
    m_isActive = active;
    if (engine::Collider* collider = m_collider.Get()) collider->SetEnabled(active);
    if (!active) TryDisableTween();
    // Raised on every call, even when the value stays the same; DummyManager ends the drag of a
    // held handle when it hears false.
    OnActiveChanged.Raise(active);
}

void DummyController::OnSelect(bool isSelect)
{
    if (m_signalBus) m_signalBus->TryFire(DummySignalData{this, isSelect});
    if (isSelect) return;
    switch (m_partType) {
    case EPartType::bodyRotation:
        if (!IsNearStartPosition()) StartReturn(Position() + RelativeBodyRotation() * m_fromBoneOffset);
        return;
    case EPartType::limb:
        if (!IsNearStartPosition()) StartReturn(Position() + m_fromBoneOffset);
        return;
    default:
        return; // the centre and the head stay where they were dropped
    }
}

void DummyController::StartReturn(const glm::vec3& worldTarget)
{
    // A glide still running from an earlier drop would end this one short when it completed.
    TryDisableTween();
    engine::Transform& transform = GetTransform();
    const engine::Transform* parent = transform.Parent();
    // The tween works on the local position, so the target is expressed in the parent's space and
    // the glide moves along with the parent.
    const glm::vec3 localTarget = parent ? parent->InverseTransformPoint(worldTarget) : worldTarget;
    // The callbacks hold a reference and check it, so a tween step arriving after the handle is
    // gone does nothing.
    const engine::Ref<DummyController> self(this);
    m_returnTween = engine::TransformTweens::LocalMove(transform, localTarget, ReturnDuration())
                        .OnUpdate([self] {
                            if (DummyController* live = self.Get()) live->OnMoveAnimatedTick();
                        })
                        .OnComplete([self] {
                            if (DummyController* live = self.Get()) live->OnMoveAnimatedComplete();
                        });
}

float DummyController::ReturnDuration() const
{
    return m_config ? m_config->ReturnDuration() : 0.5f;
}

void DummyController::OnMoveAnimatedComplete()
{
    TryDisableTween();
}

void DummyController::TryDisableTween()
{
    m_returnTween.Kill();
    m_returnTween = {};
}

void DummyController::SkipReturnAnimation()
{
    // CenterDummy calls this after changing the parent: the glide's local target was computed for
    // the old parent, so the tween is dropped and the position set directly.
    if (!m_returnTween.IsActive()) return;
    TryDisableTween();
    const glm::vec3 target = Position() + RelativeBodyRotation() * m_fromBoneOffset;
    engine::Transform& transform = GetTransform();
    const engine::Transform* parent = transform.Parent();
    transform.SetLocalPosition(parent ? parent->InverseTransformPoint(target) : target);
}

bool DummyController::IsNearStartPosition() const
{
    const glm::vec3 bone = Position();
    glm::vec3 expected = bone + m_fromBoneOffset;
    if (m_movePlane == EMovePlane::Bonus) expected.x = bone.x;
    const float reach = m_config ? m_config->ChangeMagnitudeToMove() : 0.1f;
    // With a bone at (1, 1, 0), an offset of (0, 0.3, 0) and a reach of 0.1, a fight-level handle
    // dropped at (1.05, 1.3, 0) is 0.05 away and stays.
    return glm::distance(GetTransform().Position(), expected) <= reach;
}

void DummyController::SetBoneOffsetRotation(float angle)
{
    if (m_isSelected) return;
    using namespace engine::VectorMath;
    // Measuring from the start offset, not the current one, keeps repeated calls from adding up.
    const glm::vec3 start = ProjectOnPlane(Normalized(m_startFromBoneOffset), WorldBack);
    const float theta = SignedAngle(WorldUp, start, WorldForward);
    // The length is kept and the direction rebuilt in the x–y plane. A start and current offset of
    // (0, 0.5, 0) gives theta 0, and an angle of 90 turns it to (-0.5, 0, 0).
    m_fromBoneOffset = AboutForward(theta + angle) * WorldUp * glm::length(m_fromBoneOffset);
}

void DummyController::SetDummyToBone()
{
    if (m_boneTransform.Get()) GetTransform().SetPosition(Position() + m_fromBoneOffset);
}

void DummyController::ClampCurrentPosition()
{
    if (AbstractClamp* clamp = m_clamp.Get()) GetTransform().SetPosition(clamp->ClampPosition(GetTransform().Position()));
}

void DummyController::SetParentKeepingWorld(engine::Transform* parent)
{
    GetTransform().SetParent(parent, true);
}

void DummyController::SetupClampAroundPlayer()
{
    AbstractClamp* clamp = m_clamp.Get();
    const IKController* rig = Rig();
    const IPlayerInfo* fighter = rig ? rig->PlayerInfo() : nullptr;
    const PersonMesh* skin = fighter ? fighter->GetPersonMesh() : nullptr;
    if (clamp && skin) clamp->Setup(skin->GetTransform().Position(), m_movePlane);
}

void DummyController::OnWeaponSetItemSelected()
{
    // The clamp is set up around the skin's present position before the pose state opens, so it
    // matches where the fighter stands.
    SetupClampAroundPlayer();
    SetIsPoseState(true);
}

void DummyController::OnPush()
{
    if (m_movePlane == EMovePlane::Bonus) SetupClampAroundPlayer();
    SetIsPoseState(false);
}

void DummyController::OnNearWall(bool nearWall)
{
    // The wall signal's value becomes the pose state directly: true opens it, false closes it.
    SetIsPoseState(nearWall);
}

const engine::FieldTable<DummyController>& DummyController::Fields()
{
    // The injected pointers and run-time state are left out; m_fromBoneOffset is listed, though
    // CalculateOffset overwrites it.
    static const auto table = engine::FieldTable<DummyController>{}
                                  .Add("m_partType", &DummyController::m_partType)
                                  .Add("m_bonesType", &DummyController::m_bonesType)
                                  .Add("m_ikController", &DummyController::m_ikController)
                                  .Add("m_minPosY", &DummyController::m_minPosY)
                                  .Add("m_clamp", &DummyController::m_clamp)
                                  .Add("m_collider", &DummyController::m_collider)
                                  .Add("m_fromBoneOffset", &DummyController::m_fromBoneOffset);
    return table;
}

} // namespace Game
