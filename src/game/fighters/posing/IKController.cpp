/*
 * Sets up a fighter's pose handles and applies them to the animator at one shared weight. Init
 * starts a routine that waits for the level data, has InitDummies fit the handles to the level,
 * then waits for the animator before it may trigger the idle actions. Each animator pass comes to
 * OnAnimatorIK, which applies the weight and lets the handles in the list act. Start records the
 * handles' local positions, so it has to run before SetDefaultDummyPosition can glide them back.
 */
#include "game/fighters/posing/IKController.h"

#include "game/fighters/posing/ChestRotationDummy.h"
#include "game/fighters/posing/HandIKDummy.h"
#include "game/fighters/posing/HeadDummy.h"
#include "game/fighters/posing/IPlayerInfo.h"
#include "game/flow/config/GameConfig.h"
#include "game/flow/controllers/FightLevelInfo.h"
#include "game/flow/data/GameDataModel.h"

#include "engine/animation/Animator.h"
#include "engine/animation/RotationConstraint.h"
#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>

namespace Game {
namespace {

constexpr glm::vec3 WorldRight{1.0f, 0.0f, 0.0f};
constexpr float DefaultFinishIKWeightOutDuration = 0.2f;
constexpr engine::AvatarIKGoal Goals[] = {
    engine::AvatarIKGoal::LeftFoot, engine::AvatarIKGoal::RightFoot, engine::AvatarIKGoal::LeftHand, engine::AvatarIKGoal::RightHand};

} // namespace

void IKController::Inject(engine::Injector& injector)
{
    // Both may stay null. Without the config a default duration is used; without the model
    // InitRoutine goes on waiting and the handles are not set up by it.
    injector.GetOptional(m_gameConfig);
    injector.GetOptional(m_gameDataModel);
}

engine::Animator* IKController::Animator() const
{
    return m_animator.Get();
}

engine::Rigidbody* IKController::RootRigidbody() const
{
    return m_rootRigidbody.Get();
}

bool IKController::IsIK() const
{
    // Compared with a tolerance, so a weight that rounding left a hair short of 1 still counts as
    // full.
    return engine::VectorMath::Approximately(m_ikWeight, 1.0f);
}

glm::vec3 IKController::BodyPosition() const
{
    const engine::Animator* animator = m_animator.Get();
    const engine::HumanoidRig* humanoid = animator ? animator->Humanoid() : nullptr;
    return humanoid ? humanoid->BodyPosition() : glm::vec3(0.0f);
}

glm::vec3 IKController::GetBonePosition(const DummyController& dummyController) const
{
    // Passes on the position the handle reports and does not ask the animator, unlike
    // GetBoneRotation.
    return dummyController.Position();
}

glm::quat IKController::GetBoneRotation(const DummyController& dummyController) const
{
    const engine::Animator* animator = m_animator.Get();
    const engine::HumanoidRig* humanoid = animator ? animator->Humanoid() : nullptr;
    // The w part comes first, so this is the identity rotation, also the answer for a missing bone
    // or any other part type.
    if (!humanoid) return {1.0f, 0.0f, 0.0f, 0.0f};
    switch (dummyController.PartType()) {
    case DummyController::EPartType::limb:
    case DummyController::EPartType::bodyRotation: {
        const engine::Transform* bone = humanoid->GetBoneTransform(dummyController.BonesType());
        return bone ? bone->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    case DummyController::EPartType::body: return humanoid->BodyRotation();
    default: return {1.0f, 0.0f, 0.0f, 0.0f};
    }
}

void IKController::SetIKWeight(float weight)
{
    // Stored as given, without clamping, so the caller has to keep it between 0 and 1.
    m_ikWeight = weight;
    for (const auto& constraint : m_rotationConstraints)
        if (engine::RotationConstraint* live = constraint.Get()) live->SetWeight(weight);
}

HandIKDummy* IKController::FindHandDummy(engine::AvatarIKGoal goal) const
{
    for (const auto& controller : m_controllers) {
        // The cast of a null pointer is null, so empty entries are passed over along with handles
        // that are not hands.
        auto* hand = dynamic_cast<HandIKDummy*>(controller.Get());
        if (hand && hand->Goal() == goal) return hand;
    }
    return nullptr;
}

void IKController::Start()
{
    m_dummyPosition.clear();
    // A missing handle still takes a slot; leaving it out would shift every later position by one
    // against the handle list.
    for (const auto& controller : m_controllers)
        m_dummyPosition.push_back(controller ? controller->GetTransform().LocalPosition() : glm::vec3(0.0f));
}

void IKController::Init(IPlayerInfo* playerInfo)
{
    m_playerInfo = playerInfo;
    // A fighter that is not a Behaviour gives null here, and PlayerInfo then answers null from the
    // start.
    m_playerOwner = dynamic_cast<engine::Behaviour*>(playerInfo);
    // Not one of the rig's own routines: those stop while it is inactive, and this one waits on.
    engine::Engine::Current().Routines().Start(InitRoutine(this));
}

// The reference is taken by value because the coroutine keeps its own copy across waits. The rig
// can be destroyed during any wait, so it is tested again after each one.
engine::Routine IKController::InitRoutine(engine::Ref<IKController> self)
{
    while (self && !(self->m_gameDataModel && self->m_gameDataModel->AbstractCustomLevelInfo)) co_await engine::NextFrame{};
    if (!self) co_return;
    self->InitDummies();
    if (!self->m_animator) co_return;
    // Goes on once the animator is initialised and the weight is not 1. An initialised animator at
    // weight 0.3 passes at once, while at weight 1 the wait lasts until the weight changes.
    while (self && self->m_animator
        && !(self->m_animator->IsInitialized() && !engine::VectorMath::Approximately(self->m_ikWeight, 1.0f)))
        co_await engine::NextFrame{};
    IKController* rig = self.Get();
    engine::Animator* animator = rig ? rig->m_animator.Get() : nullptr;
    const IPlayerInfo* fighter = rig ? rig->PlayerInfo() : nullptr;
    // The wait also lets a weight above 1 through, so being below 1 is tested separately.
    if (animator && fighter && fighter->NeedStartPose() && rig->m_ikWeight < 1.0f) animator->SetTrigger("idle_actions");
}

void IKController::InitDummies()
{
    const auto* level = m_gameDataModel ? m_gameDataModel->AbstractCustomLevelInfo.Get() : nullptr;
    // A missing model or level makes the cast null and so counts as a bonus level.
    m_isFightLevel = dynamic_cast<const FightLevelInfo*>(level) != nullptr;
    const EMovePlane movePlane = m_isFightLevel ? EMovePlane::Fight : EMovePlane::Bonus;
    std::vector<HandIKDummy*> hands;
    ChestRotationDummy* chest = nullptr;
    // Initialising a handle may change the list (the centre gathers its followers from it).
    const std::vector<engine::Ref<DummyController>> controllers = m_controllers;
    for (const auto& controller : controllers) {
        DummyController* handle = controller.Get();
        if (!handle) continue;
        // Hands are gathered on bonus levels just to strip their weapon handles after the loop;
        // they are still initialised below.
        if (auto* hand = dynamic_cast<HandIKDummy*>(handle); hand && !m_isFightLevel) hands.push_back(hand);
        if (auto* head = dynamic_cast<HeadDummy*>(handle)) {
            head->SetDummyActive(false);
            // Parks the look point one unit along world x: a handle at (2, 1, 0) looks at (3, 1,
            // 0).
            head->SetLookPosition(head->GetTransform().Position() + WorldRight, nullptr);
            m_headDummy = head;
            // Initialised all the same: without its bone it could neither aim the head nor swing with the chest.
            head->Init(movePlane);
            continue;
        }
        if (auto* chestRotation = dynamic_cast<ChestRotationDummy*>(handle)) {
            const IPlayerInfo* fighter = PlayerInfo();
            chestRotation->SetStartRotation(fighter ? fighter->ChestRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            if (!m_isFightLevel) {
                chestRotation->SetDummyActive(false);
                chest = chestRotation;
                // Skips Init, since this handle is about to leave the list.
                continue;
            }
        }
        handle->Init(movePlane);
    }
    if (!m_isFightLevel) DropHandlesOfBonusLevel(hands, chest);
}

void IKController::DropHandlesOfBonusLevel(const std::vector<HandIKDummy*>& hands, DummyController* chest)
{
    // Bonus levels are posed with hands, feet and centre only.
    std::erase_if(m_controllers, [&](const engine::Ref<DummyController>& controller) {
        // Empty entries must be ruled out first: if the rig has no head or chest, a null handle
        // would equal that null pointer and be erased. The head leaves just the list; m_headDummy
        // still refers to it for OnAnimatorIK.
        const DummyController* handle = controller.Get();
        return handle && (handle == m_headDummy.Get() || handle == chest);
    });
    for (HandIKDummy* hand : hands) {
        AvatarIKDummy* weapon = hand->WeaponDummy();
        if (!weapon) continue;
        // Shut down here because, once out of the list, the weapon handle is no longer reached by
        // the rig's own DeInit.
        weapon->DeInit();
        weapon->SetDummyActive(false);
        std::erase_if(m_controllers, [weapon](const engine::Ref<DummyController>& controller) { return controller.Get() == weapon; });
    }
}

void IKController::DeInit()
{
    for (const auto& controller : m_controllers)
        if (DummyController* live = controller.Get()) live->DeInit();
}

void IKController::SetDefaultDummyPosition()
{
    const float duration = m_gameConfig ? m_gameConfig->FinishIKWeightOutDuration() : DefaultFinishIKWeightOutDuration;
    const engine::Ref<IKController> self(this);
    const std::size_t count = std::min(m_controllers.size(), m_dummyPosition.size());
    for (std::size_t i = 0; i < count; ++i) {
        DummyController* handle = m_controllers[i].Get();
        if (!handle) continue;
        // The callback holds a reference and not a bare pointer, as the rig may be gone before the
        // glide ends. Every glide carries it, so later ones set 0 again harmlessly; with no live
        // handle there is no glide and the weight stays as it was.
        engine::TransformTweens::LocalMove(handle->GetTransform(), m_dummyPosition[i], duration).OnComplete([self] {
            if (IKController* live = self.Get()) live->SetIKWeight(0.0f);
        });
    }
}

void IKController::Update()
{
    if (!m_wasOnAnimatorIK)
        if (engine::Animator* animator = m_animator.Get()) animator->Update(engine::Engine::Current().Time().DeltaTime());
    // Cleared last, so a flag raised during the manual step is dropped too and the next Update
    // judges only by passes that come after this one.
    m_wasOnAnimatorIK = false;
}

void IKController::ApplyWeight(engine::Animator& animator) const
{
    // Dereferenced without a test: the caller must have made sure there is a humanoid, as
    // OnAnimatorIK does.
    engine::HumanoidRig& humanoid = *animator.Humanoid();
    for (const engine::AvatarIKGoal goal : Goals) {
        humanoid.SetIKPositionWeight(goal, m_ikWeight);
        humanoid.SetIKRotationWeight(goal, m_ikWeight);
    }
    humanoid.SetLookAtWeight(m_ikWeight, 0.0f, 1.0f, 0.0f, 0.5f);
}

void IKController::OnAnimatorIK(int)
{
    m_wasOnAnimatorIK = true;
    engine::Animator* animator = m_animator.Get();
    if (!animator || !animator->Humanoid()) return;
    ApplyWeight(*animator);
    for (const auto& controller : m_controllers)
        if (DummyController* live = controller.Get()) live->ActionWithAnimator(*animator);
    // On bonus levels the head is not in the list, so the loop above does not aim it. Its look
    // point is renewed in each pass to stay beside the handle as it moves.
    if (HeadDummy* head = m_headDummy.Get(); head && !m_isFightLevel)
        head->SetLookPosition(head->GetTransform().Position() + WorldRight, animator);
    CachedBodyRotation = animator->Humanoid()->BodyRotation();
}

const engine::FieldTable<IKController>& IKController::Fields()
{
    // The start positions, the head and the kind of level are not in the table, as they are worked
    // out again at run time.
    static const auto table = engine::FieldTable<IKController>{}
                                  .Add("m_controllers", &IKController::m_controllers)
                                  .Add("m_animator", &IKController::m_animator)
                                  .Add("m_ikWeight", &IKController::m_ikWeight)
                                  .Add("m_rootRigidbody", &IKController::m_rootRigidbody)
                                  .Add("m_rotationConstraints", &IKController::m_rotationConstraints);
    return table;
}

} // namespace Game
