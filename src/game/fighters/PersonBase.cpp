/*
 * Carries a fighter from skin to death. A loaded template becomes a child object whose PersonMesh
 * supplies the animator, rig, hand items and collision detector that the other methods reach
 * through m_personMesh, skipping that work when there is none. Contacts from the detector pass
 * through CheckWeaponCollision to Die, which drops the skin and fires PersonKilled. Only an alive
 * fighter can die, so Init or ResetState must run before hits count. Delayed callbacks hold an
 * engine::Ref and check it before use.
 */
#include "game/fighters/PersonBase.h"

#include "game/fighters/items/BaseHandItem.h"
#include "game/fighters/items/WeaponController.h"
#include "game/fighters/movement/PersonConfig.h"
#include "game/fighters/movement/PersonMovement.h"
#include "game/fighters/posing/HandIKDummy.h"
#include "game/fighters/posing/IKController.h"
#include "game/fighters/skins/CollisionDetector.h"
#include "game/fighters/skins/PersonMesh.h"
#include "game/flow/config/GameConfig.h"
#include "game/flow/controllers/BonusLevelInfo.h"
#include "game/flow/controllers/FightLevelInfo.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/installers/FightSignals.h"
#include "game/ui/stats/StatsManager.h"

#include "framework/assets/AssetReferenceExtension.h"

#include "engine/animation/Animator.h"
#include "engine/assets/RefCodec.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injector.h"
#include "engine/di/SignalBus.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/codecs/GlmCodecs.h"
#include "engine/serialization/codecs/QuatCodec.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

#include <glm/gtx/norm.hpp>

namespace Game {
namespace {

constexpr glm::vec3 WorldUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 WorldRight{1.0f, 0.0f, 0.0f};
constexpr const char* WallTag = "Wall";

} // namespace

void PersonBase::Inject(engine::Injector& injector)
{
    injector.GetOptional(m_playerConfig);
    injector.GetOptional(m_signalBus);
    injector.GetOptional(m_container);
    injector.GetOptional(m_gameConfig);
    injector.GetOptional(m_gameData);
}

glm::vec3 PersonBase::GetGlobalPosition() const
{
    return GetTransform().Position() + WorldUp * m_statsHeight;
}

glm::vec3 PersonBase::GetScreenPosition() const
{
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->WorldToScreenPoint(GetGlobalPosition()) : glm::vec3(0.0f);
}

glm::vec3 PersonBase::GetViewportPosition() const
{
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->WorldToViewportPoint(GetGlobalPosition()) : glm::vec3(0.0f);
}

std::string PersonBase::GetCountryCode()
{
    if (m_countryCode.empty()) {
        const int index = engine::Engine::Current().Random().Range(0, static_cast<int>(StatsManager::COUNTRY_CODES.size()));
        m_countryCode = StatsManager::COUNTRY_CODES[static_cast<std::size_t>(index)];
    }
    return m_countryCode;
}

bool PersonBase::IsLanding() const
{
    const PersonMovement* movement = m_movement.Get();
    return movement && movement->IsLanding();
}

PersonMovement* PersonBase::Movement() const
{
    return m_movement.Get();
}

engine::Collider* PersonBase::CollisionedCollider() const
{
    return m_collisionedCollider.Get();
}

PersonMesh* PersonBase::GetPersonMesh() const
{
    return m_personMesh.Get();
}

void PersonBase::SetPersonMesh(PersonMesh* mesh)
{
    m_personMesh = mesh;
}

// Airborne here means that the config is tilted; the transform's height is not looked at, and
// without a config the answer is false.
bool PersonBase::IsInAir() const
{
    return m_playerConfig && m_playerConfig->IsTilted();
}

// Forgets the collider of the last death, makes the fighter killable again and hands the movement
// its config. It loads no skin; that is a separate step.
void PersonBase::Init(engine::Transform* endPoint)
{
    m_collisionedCollider = nullptr;
    m_personState = EPersonState::alive;
    if (PersonMovement* movement = m_movement.Get()) movement->Init(m_playerConfig, endPoint);
    m_isActive = true;
}

void PersonBase::ResetState()
{
    m_personState = EPersonState::alive;
}

void PersonBase::DeInit()
{
    m_isActive = false;
    // The fade is completed before ReleaseMesh, while the rig it writes to still exists.
    m_changeIkWeightSequence.Complete();
    m_changeIkWeightSequence = {};
    ReleaseMesh(false);
}

void PersonBase::OnDestroy()
{
    // DeInit is virtual, so destroying a subclass object also runs that subclass's own teardown.
    DeInit();
}

void PersonBase::LoadMesh(engine::AssetReference& assetReference)
{
    ReleaseMesh(false);
    const engine::Ref<PersonBase> self(this);
    Orvex::Core::Assets::AssetRefLoadExtension::TryLoadOrCallback<engine::Template>(
        assetReference, [self](const engine::AssetHandle<engine::Template>& loaded) {
            PersonBase* live = self.Get();
            if (live && loaded.Result()) live->InstantiateMesh(*loaded.Result());
        });
}

// Does not remove an earlier skin: callers release it first, or two would hang under the same
// transform.
void PersonBase::InstantiateMesh(const engine::Template& prototype)
{
    engine::SceneObject* instance = m_container ? prototype.Instantiate(*m_container, &GetTransform()) : prototype.Instantiate(&GetTransform());
    if (!instance) return;
    engine::Transform& placed = instance->GetTransform();
    // Clears the placement the template carries, so the skin sits exactly on the fighter. The
    // quaternion is given as w, x, y, z, which makes (1, 0, 0, 0) no rotation.
    placed.SetLocalPosition(glm::vec3(0.0f));
    placed.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    placed.SetLocalScale(glm::vec3(1.0f));
    m_personMesh = instance->GetComponentInChildren<PersonMesh>(true);
    // Virtual, so a subclass can add its own setup. It runs even when no PersonMesh was found, and
    // overrides must allow for that.
    OnMeshReady();
}

void PersonBase::OnMeshReady()
{
    PersonMesh* mesh = m_personMesh.Get();
    CollisionDetector* detector = mesh ? mesh->CollisionDetector() : nullptr;
    if (!detector) return;
    m_collisionConnection.Release();
    m_collisionConnection = detector->EventCollisionEnter.Connect(*this, [this](const engine::Collision& collision) { CheckWeaponCollision(collision); });
}

void PersonBase::ReleaseMesh(bool useParticle)
{
    PersonMesh* mesh = m_personMesh.Get();
    if (!mesh) return;
    // Contacts are cut off before the skin is taken apart, and the reference is cleared last,
    // which turns a repeated call into a no-op.
    m_collisionConnection.Release();
    mesh->ReleaseMesh(useParticle);
    engine::Destroy(&mesh->GetSceneObject());
    m_personMesh = nullptr;
}

void PersonBase::PrepareWeapons()
{
    if (const PersonMesh* mesh = m_personMesh.Get())
        for (const auto& item : mesh->PersonHandItems())
            if (auto* weapon = dynamic_cast<WeaponController*>(item.Get())) weapon->PrepareWeapon();
}

void PersonBase::UseWeapons()
{
    if (const PersonMesh* mesh = m_personMesh.Get())
        for (const auto& item : mesh->PersonHandItems())
            if (auto* weapon = dynamic_cast<WeaponController*>(item.Get())) weapon->UseWeapon();
}

void PersonBase::ResetWeapons()
{
    if (const PersonMesh* mesh = m_personMesh.Get())
        for (const auto& item : mesh->PersonHandItems())
            if (auto* weapon = dynamic_cast<WeaponController*>(item.Get())) weapon->ResetWeapon();
}

void PersonBase::SwitchWeaponsToColliderState()
{
    if (const PersonMesh* mesh = m_personMesh.Get())
        for (const auto& item : mesh->PersonHandItems())
            if (BaseHandItem* live = item.Get()) live->SwitchToColliderState();
}

void PersonBase::SwitchWeaponsToTriggerState()
{
    if (const PersonMesh* mesh = m_personMesh.Get())
        for (const auto& item : mesh->PersonHandItems())
            if (BaseHandItem* live = item.Get()) live->SwitchToTriggerState();
}

// Makes the left hand follow the only weapon. It attaches to the weapon's own hand dummy, or to
// the right hand's handle when the weapon has none. Both handles must exist, else nothing changes.
void PersonBase::OnSingleWeapon(WeaponController* weaponController)
{
    const PersonMesh* mesh = m_personMesh.Get();
    const IKController* rig = mesh ? mesh->Controller() : nullptr;
    HandIKDummy* left = rig ? rig->FindHandDummy(engine::AvatarIKGoal::LeftHand) : nullptr;
    HandIKDummy* right = rig ? rig->FindHandDummy(engine::AvatarIKGoal::RightHand) : nullptr;
    if (!left || !right) return;
    // A lone shield gives no grip: both hands stay free.
    if (!weaponController) {
        OnTwoWeapons();
        return;
    }
    engine::Transform* grip = weaponController->HandDummy();
    left->AttachTo(grip ? grip : &right->GetTransform());
}

void PersonBase::OnTwoWeapons()
{
    const PersonMesh* mesh = m_personMesh.Get();
    const IKController* rig = mesh ? mesh->Controller() : nullptr;
    if (!rig) return;
    for (const auto& controller : rig->DummyControllers())
        if (auto* hand = dynamic_cast<HandIKDummy*>(controller.Get())) hand->TryDisableAttach();
}

void PersonBase::SetTrigger(std::string_view trigger) const
{
    const PersonMesh* mesh = m_personMesh.Get();
    if (engine::Animator* animator = mesh ? mesh->Animator() : nullptr) animator->SetTrigger(trigger);
}

void PersonBase::StartMove(Callback eventUpdate, Callback eventComplete, const std::vector<glm::vec3>& movePoints)
{
    // When movement is switched off or missing, neither callback is called, so callers must not
    // wait for eventComplete in that case.
    if (!m_isMove) return;
    if (PersonMovement* movement = m_movement.Get()) movement->RawForward(std::move(eventUpdate), std::move(eventComplete), movePoints);
}

void PersonBase::StartMoveAnimation()
{
    if (m_isMove) SetTrigger("run");
}

void PersonBase::StopMoveAnimation()
{
    SetTrigger("pose");
    if (IsInAir())
        if (PersonMovement* movement = m_movement.Get()) movement->RotatePersonOnHeight(0.0f);
}

void PersonBase::PlayDanceAnimation()
{
    const PersonMesh* mesh = m_personMesh.Get();
    engine::Animator* animator = mesh ? mesh->Animator() : nullptr;
    if (!animator) return;
    // A pose trigger not yet consumed would stay set and could pull the animator back out of the
    // dance.
    animator->ResetTrigger("pose");
    animator->SetTrigger("dance");
}

void PersonBase::PlaySitAnimation()
{
    SetTrigger("sit");
}

void PersonBase::PlayLandingAnimation()
{
    if (m_isMove) SetTrigger("jump");
}

void PersonBase::ResetJumpPoint(const glm::vec3& jumpPosition)
{
    // A squared length under 1e-10 means shorter than 0.00001 and counts as no point given. The
    // target is then the fighter's own place mirrored across x = 0: from (-3, 0, 2) it becomes (3,
    // 0, 2).
    if (glm::length2(jumpPosition) < 1e-10f) {
        const glm::vec3 own = GetTransform().Position();
        m_jumpPoint = {-own.x, own.y, own.z};
    } else {
        m_jumpPoint = jumpPosition;
    }
}

void PersonBase::Jump(bool isPlayDance, bool isFinishRotate, float jumpOffsetOx, Callback onComplete)
{
    PersonMovement* movement = m_movement.Get();
    if (!m_isMove || !movement) return;
    const float side = m_jumpPoint.x >= 0.0f ? 1.0f : -1.0f;
    // Both offsets are applied on the jump point's side of x = 0. With jumpOffsetOx 1 and
    // MoveOxOffset 0.5, a point at x = 3 gives 3.5 and one at x = -3 gives -3.5.
    const glm::vec3 target = m_jumpPoint + side * (WorldRight * jumpOffsetOx - WorldRight * movement->MoveOxOffset());
    const engine::Ref<PersonBase> self(this);
    movement->Jump(target, [self, isPlayDance, isFinishRotate, onComplete = std::move(onComplete)] {
        if (PersonBase* live = self.Get()) {
            if (isPlayDance) live->PlayDanceAnimation();
            if (isFinishRotate) live->FinishRotate();
        }
        // Outside the liveness check, so the caller's callback still runs if the fighter is gone
        // by the time the jump completes.
        if (onComplete) onComplete();
    });
}

void PersonBase::FinishRotate()
{
    PersonMovement* movement = m_movement.Get();
    if (!movement || !m_gameConfig) return;
    movement->Rotate(m_gameConfig->FinishRotationAngle(), m_gameConfig->FinishRotationDuration(), m_gameConfig->FinishRotationEase());
}

void PersonBase::SetDefaultDummyPosition()
{
    const PersonMesh* mesh = m_personMesh.Get();
    if (IKController* rig = mesh ? mesh->Controller() : nullptr) rig->SetDefaultDummyPosition();
}

void PersonBase::WriteIKWeight(float weight) const
{
    // Death destroys the skin while a fade may still run: then there is nothing to write to.
    const PersonMesh* mesh = m_personMesh.Get();
    if (IKController* rig = mesh ? mesh->Controller() : nullptr) rig->SetIKWeight(weight);
}

void PersonBase::ChangeIKWeight(float toWight, float delay, float duration, engine::Ease ease, Callback eventFinished)
{
    // The previous fade is finished first, so that the starting weight read below is not changed
    // by it afterwards.
    m_changeIkWeightSequence.Complete();
    const PersonMesh* mesh = m_personMesh.Get();
    const IKController* rig = mesh ? mesh->Controller() : nullptr;
    const float from = rig ? rig->IKWeight() : 0.0f;
    const engine::Ref<PersonBase> self(this);
    // Getter and setter share this value, so the tween can keep counting even when the fighter or
    // its skin is gone.
    auto weight = std::make_shared<float>(from);
    engine::Tween fade = engine::Tweens::To<float>([weight] { return *weight; },
        [self, weight](const float& value) {
            *weight = value;
            if (PersonBase* live = self.Get()) live->WriteIKWeight(value);
        },
        toWight, duration)
                             .SetEase(ease);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // The wait comes first: from 1 to 0 with delay 0.5 and duration 0.3, the weight holds at 1
    // until 0.5 and reaches 0 at 0.8.
    sequence.AppendInterval(delay).Append(fade);
    sequence.OnComplete([eventFinished = std::move(eventFinished)] {
        if (eventFinished) eventFinished();
    });
    m_changeIkWeightSequence = sequence;
}

// Searches upwards from the touched collider for the item it belongs to. An item without an owner
// skips the owner checks and is judged by its destroyed state and kill flags.
bool PersonBase::IsKillingHandItem(engine::Collider& collider) const
{
    const BaseHandItem* item = collider.GetSceneObject().GetComponentInParent<BaseHandItem>(true);
    if (!item || item->IsHandItemOf(this)) return false;
    if (const PersonBase* owner = item->ParentPerson()) {
        // Compares the exact classes, so two fighters of the same concrete type cannot kill each
        // other with their items.
        if (typeid(*owner) == typeid(*this)) return false;
        if (owner->PersonState() == EPersonState::dead) return false;
    }
    if (item->IsDestroyed()) return false;
    return IsMe() ? item->IsDestroyPlayer() : item->IsDestroyEnemy();
}

void PersonBase::CheckWeaponCollision(const engine::Collision& collision)
{
    // Stops a second contact after death, and also shields winners and fighters not yet
    // initialised.
    if (m_personState != EPersonState::alive) return;
    engine::Collider* collider = collision.GetCollider();
    if (!collider) return;
    const auto* level = m_gameData ? m_gameData->AbstractCustomLevelInfo.Get() : nullptr;
    // The level kind picks the filter: a fight level needs a killing hand item, a bonus level the
    // Wall tag. With neither kind, or no level, any contact that has a collider kills.
    if (dynamic_cast<const FightLevelInfo*>(level)) {
        if (!IsKillingHandItem(*collider)) return;
    } else if (dynamic_cast<const BonusLevelInfo*>(level)) {
        if (!collider->GetSceneObject().CompareTag(WallTag)) return;
    }
    Die(*collider);
}

void PersonBase::Die(engine::Collider& collider)
{
    m_collisionedCollider = &collider;
    // Must come before ReleaseMesh, which clears the mesh reference and with it the way to the
    // hand items.
    SwitchWeaponsToColliderState();
    ReleaseMesh(true);
    if (PersonMovement* movement = m_movement.Get()) movement->StopMoving();
    m_personState = EPersonState::dead;
    engine::Haptics::Current().HeavyImpact();
    // Fired last, when the state is already dead, movement is stopped and the skin released, so
    // listeners see the finished result.
    if (m_signalBus) m_signalBus->Fire(FightSignals::PersonKilled, FightSignals::PersonKilledPayload{this});
}

void PersonBase::SwitchToWinnerState(bool isPlayDance)
{
    // A winner can no longer be killed, as the hit check accepts only alive, yet IsAlive still
    // returns true for it.
    m_personState = EPersonState::winner;
    if (const PersonMesh* mesh = m_personMesh.Get())
        for (const auto& item : mesh->PersonHandItems())
            if (const BaseHandItem* live = item.Get())
                for (const auto& collider : live->Colliders())
                    if (engine::Collider* solid = collider.Get()) solid->SetIsTrigger(false);
    // A tilted winner does not dance: isPlayDance matters only on the ground, and in the air the
    // jump trigger is set if movement is allowed.
    if (!IsInAir()) {
        if (isPlayDance) {
            PlayDanceAnimation();
            if (PersonMovement* movement = m_movement.Get(); movement && m_gameConfig)
                movement->Rotate(m_gameConfig->FinishRotationAngle(), m_gameConfig->FinishRotationDuration(), m_gameConfig->FinishRotationEase());
        }
    } else if (m_isMove) {
        SetTrigger("jump");
    }
    // Fades the rig out to 0 after the camera delay, leaving the pose to the animation; without a
    // config no fade is started.
    if (m_gameConfig)
        ChangeIKWeight(0.0f, m_gameConfig->FinishCameraDelay(), m_gameConfig->FinishIKWeightOutDuration(), m_gameConfig->FinishIkWeightOutEase(), nullptr);
}

const engine::FieldTable<PersonBase>& PersonBase::Fields()
{
    static const auto table = engine::FieldTable<PersonBase>{}
                                  .Add("m_personMesh", &PersonBase::m_personMesh)
                                  .Add("m_movement", &PersonBase::m_movement)
                                  .Add("m_isMove", &PersonBase::m_isMove)
                                  .Add("m_statsHeight", &PersonBase::m_statsHeight)
                                  .Add("m_chestRotation", &PersonBase::m_chestRotation);
    return table;
}

} // namespace Game
