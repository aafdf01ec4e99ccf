#pragma once

#include "game/fighters/posing/EMovePlane.h"
#include "game/fighters/posing/IKController.h"
#include "game/flow/installers/FightSignals.h"

#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/di/SignalBus.h"
#include "engine/serialization/FieldTable.h"
#include "engine/tween/Tween.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace engine {
class Animator;
class Collider;
class Transform;
}

namespace Game {

class AbstractClamp;
class DummyConfig;
class DummyManager;

// A pose handle: a small pickable object next to a body part of the skin. The rig pulls the
// part towards it in its IK pass. The handle keeps its offset from its bone, moves in the plane
// of the level through its clamp, glides back to a spot the limb can reach when dropped out of
// reach, follows an attach point while attached, and follows the pose phase of the fight.
class DummyController : public engine::Behaviour {
public:
    enum class EPartType : std::int32_t { undefined = 0, limb = 1, body = 2, head = 3, bodyRotation = 4 };
    using EMovePlane = Game::EMovePlane;
    using DummySignalData = Game::DummySignalData;

    static constexpr float DefaultMinPosY = 0.2f;

    // Raised with the new value whenever the handle is switched on or off.
    engine::Event<bool> OnActiveChanged;

    void Inject(engine::Injector& injector) override;

    // Where the handle's bone is (zero before the bone is known).
    virtual glm::vec3 Position() const;
    // Waits for the rig's animator, then takes its bone and, for the player's handles, listens
    // to the pose phase. Does nothing once done or while under way.
    virtual void Init(EMovePlane movePlane);
    virtual void DeInit();
    virtual void OnAnimatorInited();
    virtual void OnPoseStateChanged(bool) {}
    // Where a drag to `point` puts the handle: its plane, its clamp, its lowest height.
    virtual glm::vec3 CalculateMovePosition(const glm::vec3& point);
    virtual void AttachTo(engine::Transform* point);
    virtual void TryDisableAttach();
    virtual void OnSelect(bool isSelect);
    virtual void OnMoveAnimatedTick() {}
    virtual void OnMoveAnimatedComplete();
    // Writes this handle's goal into the animator's IK pass.
    virtual void ActionWithAnimator(engine::Animator&) {}
    virtual void CalculateOffset();

    bool IsSelected() const { return m_isSelected; }
    // Picking first remembers the offset from the bone and the body's rotation.
    void SetIsSelected(bool selected);
    bool IsPoseState() const { return m_isPoseState; }
    void SetIsPoseState(bool pose);
    bool IsActive() const { return m_isActive; }
    bool IsInited() const { return m_isInited; }
    bool IsAttached() const { return m_attachPoint.Get() != nullptr; }
    engine::Transform* AttachPoint() const { return m_attachPoint.Get(); }
    bool IsReturning() const { return m_returnTween.IsActive(); }
    EPartType PartType() const { return m_partType; }
    engine::HumanBodyBones BonesType() const { return m_bonesType; }
    EMovePlane MovePlane() const { return m_movePlane; }
    const glm::vec3& FromBoneOffset() const { return m_fromBoneOffset; }
    void SetFromBoneOffset(const glm::vec3& offset) { m_fromBoneOffset = offset; }
    // Where the handle belongs when nothing moved it.
    glm::vec3 OriginDummyPosition() const { return Position() + m_fromBoneOffset; }
    glm::quat RelativeBodyRotation() const;
    IKController* Rig() const { return m_ikController.Get(); }
    void SetRig(IKController* rig) { m_ikController = rig; }
    AbstractClamp* Clamp() const;
    DummyManager* GetDummyManager() const;
    void SetDummyManager(DummyManager* manager);

    void Move(const glm::vec3& point);
    void SetDummyActive(bool active);
    // Ends an attachment where the handle stands.
    void DisableAttach();
    // Ends a running glide at once, putting the handle where it would have ended.
    void SkipReturnAnimation();
    void TryDisableTween();
    // Turns the offset from the bone by `angle` degrees from its start direction in the x–y plane.
    void SetBoneOffsetRotation(float angle);
    void SetDummyToBone();
    void ClampCurrentPosition();
    // Dropped no farther than the config's distance from where it belongs.
    bool IsNearStartPosition() const;

    static const engine::FieldTable<DummyController>& Fields();

protected:
    // The per-frame step: an attached, switched-off handle rides on its attach point.
    void Update() override;
    void OnDestroy() override;
    virtual void OnDummySelectChange(const DummySignalData&) {}

    engine::Transform* BoneTransform() const { return m_boneTransform.Get(); }
    engine::SignalBus* Signals() const { return m_signalBus; }
    void SetParentKeepingWorld(engine::Transform* parent);

    EPartType m_partType = EPartType::limb;
    engine::HumanBodyBones m_bonesType = engine::HumanBodyBones::Chest;
    glm::vec3 m_fromBoneOffset{0.0f};
    glm::vec3 m_startFromBoneOffset{0.0f};

private:
    static engine::Routine WaitForAnimator(engine::Ref<DummyController> self);
    void FinishInit();
    void Subscribe();
    void Unsubscribe();
    void OnWeaponSetItemSelected();
    void OnPush();
    void OnNearWall(bool nearWall);
    void SetupClampAroundPlayer();
    void StartReturn(const glm::vec3& worldTarget);
    bool IsPlayersHandle() const;
    float ReturnDuration() const;

    engine::Ref<IKController> m_ikController;
    float m_minPosY = DefaultMinPosY;
    engine::Ref<AbstractClamp> m_clamp;
    engine::Ref<engine::Collider> m_collider;
    engine::SignalBus* m_signalBus = nullptr;
    DummyConfig* m_config = nullptr;
    EMovePlane m_movePlane = EMovePlane::Fight;
    bool m_isSelected = false;
    engine::Ref<engine::Transform> m_boneTransform;
    bool m_isInited = false;
    engine::Ref<engine::Transform> m_attachPoint;
    engine::Tween m_returnTween;
    bool m_isPoseState = false;
    glm::quat m_defaultBodyRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_preAttachLocalPosition{0.0f};
    engine::Ref<DummyManager> m_dummyManager;
    bool m_isActive = true;
    bool m_initializing = false;
    engine::SignalBus::Subscription m_selectChangeSubscription;
    engine::SignalBus::Subscription m_selectedSubscription;
    engine::SignalBus::Subscription m_pushSubscription;
    engine::SignalBus::Subscription m_nearWallSubscription;
};

} // namespace Game
