/*
 * The shared fighter base: it answers the stats side through IStats and weapon setup through
 * IWeaponSetupListener, while subclasses override the virtual steps and set the skin config and
 * the inited flag through protected setters. Use runs from Inject to Init, then a skin load that
 * ends in OnMeshReady, then movement, jumps and hits, and at last DeInit. The injected raw
 * pointers may be null, whereas the skin, movement and last collider sit in engine::Ref and are
 * fetched anew for each use.
 */
#pragma once

#include "game/fighters/IStats.h"
#include "game/fighters/items/IWeaponSetupListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class AssetReference;
class Collider;
class DiContainer;
class SignalBus;
class Template;
struct Collision;
}

namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}

namespace Game {

class PersonSkinShopItemConfig;

class GameConfig;
class PersonConfig;
class PersonMesh;
class PersonMovement;

// undefined lasts until the first Init or ResetState, and alive is the only state in which a
// contact can kill. dead and winner are left again through those same two calls.
enum class EPersonState : std::int32_t { undefined = 0, alive = 1, dead = 2, winner = 3 };

// One fighter on the stage: owns its skin and movement, keeps its state and decides its own
// death from the contacts of its body.
class PersonBase : public engine::Behaviour, public IStats, public IWeaponSetupListener {
public:
    using Callback = std::function<void()>;

    void Inject(engine::Injector& injector) override;

    // IStats
    std::string Nickname() const override { return {}; }
    bool IsMe() const override { return false; }
    // Anything but dead counts as alive, so this is true before Init and for a winner; the hit
    // check compares with alive itself.
    bool IsAlive() const override { return m_personState != EPersonState::dead; }
    bool IsActive() const override { return m_isActive; }
    void SetIsActive(bool active) override { m_isActive = active; }
    engine::Transform& Transform() const override { return GetTransform(); }
    glm::vec3 GetGlobalPosition() const override;
    glm::vec3 GetScreenPosition() const override;
    glm::vec3 GetViewportPosition() const override;
    std::string GetCountryCode() override;

    // IWeaponSetupListener
    void OnSingleWeapon(WeaponController* weaponController) override;
    void OnTwoWeapons() override;

    virtual bool IsLanding() const;
    virtual glm::quat ChestRotation() const { return m_chestRotation; }
    virtual PersonMesh* GetPersonMesh() const;
    virtual void Init(engine::Transform* endPoint);
    virtual void DeInit();
    virtual void ResetState();
    virtual void OnMeshReady();

    EPersonState PersonState() const { return m_personState; }
    bool IsInited() const { return m_isInited; }
    bool IsCanMove() const { return m_isMove; }
    bool IsInAir() const;
    bool CanHandsDestroy() const { return true; }
    PersonMovement* Movement() const;
    PersonConfig* Config() const { return m_playerConfig; }
    const PersonSkinShopItemConfig* CurrentPersonSkin() const { return m_currentPersonSkin; }
    const glm::vec3& JumpPoint() const { return m_jumpPoint; }
    // The collider whose contact killed the fighter; none while alive.
    engine::Collider* CollisionedCollider() const;

    void LoadMesh(engine::AssetReference& assetReference);
    void InstantiateMesh(const engine::Template& prototype);
    // useParticle is passed on to the skin: Die sends true, while replacing a skin or DeInit sends
    // false.
    void ReleaseMesh(bool useParticle);

    void PrepareWeapons();
    void UseWeapons();
    void ResetWeapons();
    void SwitchWeaponsToColliderState();
    void SwitchWeaponsToTriggerState();

    void StartMove(Callback eventUpdate, Callback eventComplete, const std::vector<glm::vec3>& movePoints);
    void StartMoveAnimation();
    void StopMoveAnimation();
    void PlayDanceAnimation();
    void PlaySitAnimation();
    void PlayLandingAnimation();
    // Sets where Jump aims; a near-zero vector asks for the fighter's place mirrored across x = 0.
    // Call it before Jump, since the point starts at zero.
    void ResetJumpPoint(const glm::vec3& jumpPosition);
    void Jump(bool isPlayDance, bool isFinishRotate, float jumpOffsetOx, Callback onComplete);
    void FinishRotate();
    void SetDefaultDummyPosition();
    // Fades the rig's weight; without a skin the steps write nothing, and it still ends on time.
    void ChangeIKWeight(float toWight, float delay, float duration, engine::Ease ease, Callback eventFinished);

    // The hit check, for every collision of the body.
    void CheckWeaponCollision(const engine::Collision& collision);
    void SwitchToWinnerState(bool isPlayDance);

    static const engine::FieldTable<PersonBase>& Fields();

protected:
    void OnDestroy() override;
    // Sets an animator trigger of the skin, when there is a skin.
    void SetTrigger(std::string_view trigger) const;
    void SetCurrentPersonSkin(const PersonSkinShopItemConfig* skin) { m_currentPersonSkin = skin; }
    // The base does not call this itself; Player does so at the end of its OnMeshReady.
    void SetInited(bool inited) { m_isInited = inited; }
    void SetPersonMesh(PersonMesh* mesh);
    engine::SignalBus* Signals() const { return m_signalBus; }
    engine::DiContainer* Container() const { return m_container; }
    GameConfig* Settings() const { return m_gameConfig; }
    Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* GameData() const { return m_gameData; }

private:
    // Whether the contact's hand item may kill this fighter in a fight level.
    bool IsKillingHandItem(engine::Collider& collider) const;
    void Die(engine::Collider& collider);
    void WriteIKWeight(float weight) const;

    engine::Ref<PersonMesh> m_personMesh;
    engine::Ref<PersonMovement> m_movement;
    glm::quat m_chestRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // When false, StartMove, Jump and the run and jump triggers do nothing, while pose, dance and
    // sit still play.
    bool m_isMove = true;
    float m_statsHeight = 0.0f;
    bool m_isInited = false;
    const PersonSkinShopItemConfig* m_currentPersonSkin = nullptr;
    EPersonState m_personState = EPersonState::undefined;
    // The latest weight fade, kept so that a new fade or DeInit can complete it first.
    engine::Tween m_changeIkWeightSequence;
    // Empty until the first GetCountryCode call of this class fills it.
    std::string m_countryCode;
    glm::vec3 m_jumpPoint{0.0f};
    PersonConfig* m_playerConfig = nullptr;
    engine::SignalBus* m_signalBus = nullptr;
    engine::DiContainer* m_container = nullptr;
    GameConfig* m_gameConfig = nullptr;
    Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* m_gameData = nullptr;
    engine::Ref<engine::Collider> m_collisionedCollider;
    // Kept for IStats readers; the hit check and the movement calls in this class do not look at
    // it.
    bool m_isActive = true;
    // Tied to the current skin's detector and released with the skin, so contacts of an old skin
    // cannot reach the fighter.
    engine::Connection m_collisionConnection;
};

} // namespace Game
