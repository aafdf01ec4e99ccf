#pragma once

#include "game/fighters/items/WeaponSet.h"

#include "engine/assets/AssetHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <utility>
#include <optional>
#include <vector>

namespace engine {
class Animator;
class CharacterJoint;
class DiContainer;
class ParticleSystem;
class Rigidbody;
class SceneObject;
class SkinnedMeshRenderer;
class Template;
class Transform;
}

namespace Game {

class BaseHandItem;
class CollisionDetector;
class IKController;
class PersonBase;
class ShapeMeshController;

// The behaviour on a fighter's skin: it attaches the hand items of weapon sets to the anchors,
// and at death drops the decoration and explodes the body.
class PersonMesh : public engine::Behaviour {
public:
    struct HandItemAnchorTransform {
        glm::vec3 LocalPosition{0.0f};
        glm::vec3 LocalEulerAngles{0.0f};

        static const engine::FieldTable<HandItemAnchorTransform>& Fields();
    };
    struct DecorationRigidbodyTransformItem {
        engine::Ref<engine::Rigidbody> Rigidbody;
        engine::Ref<engine::Transform> Parent;
        glm::vec3 LocalPosition{0.0f};
        glm::quat LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    engine::Event<PersonMesh&> EventWeaponInitialized;
    engine::Event<PersonMesh&> EventInited;

    void Inject(engine::Injector& injector) override;

    // Loads the set's hand items and attaches them; EventWeaponInitialized follows once the
    // newest call's items are all attached. Loads of an earlier call are ignored.
    void SetupWeapons(const WeaponSet& weaponSet);
    void Setup(PersonBase* personBase);
    void DestroyWeapons();
    void DestroyGeneratedDecor();
    void ReleaseMesh(bool useParticle);
    void SwitchToRagDoll(engine::AssetReference& flyFXAssetReference);
    engine::ParticleSystem* CreateFlyFX(const engine::Template& flyFxPrefab);
    void DestroyFlyFx();
    void SwitchToCatapultState();
    void ReInit();
    void FrizzRoot(bool active);
    void SwitchToUIState();

    IKController* Controller() const;
    Game::CollisionDetector* CollisionDetector() const;
    engine::Animator* Animator() const;
    Game::ShapeMeshController* ShapeMeshController() const;
    PersonBase* GetPersonBase() const;
    const std::vector<engine::Ref<BaseHandItem>>& PersonHandItems() const { return m_personHandItems; }
    engine::Transform* HandItemParent(const BaseHandItem& item) const;
    const std::vector<engine::Ref<engine::SceneObject>>& GeneratedDecor() const { return m_generatedDecor; }
    bool IsInited() const { return m_isInited; }
    bool IsReleased() const { return m_isReleased; }

    static const engine::FieldTable<PersonMesh>& Fields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using TemplateHandle = engine::AssetHandle<engine::Template>;

    void OnWeaponAssetLoaded(std::uint64_t generation, const TemplateHandle& handle);
    void WeaponAssetLoaded();
    // The anchor a hand item of hand `index` hangs on; none (after an error) when there is none.
    engine::Transform* AnchorFor(const BaseHandItem* item, std::size_t index) const;
    void ReleaseWeaponLoads();
    void MakeGeneratedDecor(engine::SkinnedMeshRenderer& renderer);
    void CollectJoints();

    engine::Ref<IKController> m_controller;
    engine::Ref<Game::CollisionDetector> m_collisionDetector;
    engine::Ref<engine::Animator> m_animator;
    std::vector<engine::Ref<engine::Transform>> m_weaponAnchors;
    std::vector<engine::Ref<engine::Transform>> m_shieldAnchors;
    std::vector<HandItemAnchorTransform> m_uiShieldLeftHandItemAnchorTransforms;
    std::vector<engine::Ref<engine::Rigidbody>> m_decorationRigidbodies;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> m_decorationSkinnedMeshRenderers;
    engine::Ref<engine::ParticleSystem> m_damageFX;
    engine::Ref<Game::ShapeMeshController> m_shapeMeshController;
    bool m_isReleased = false;
    bool m_isInited = false;
    std::optional<WeaponSet> m_weaponSet;
    std::vector<engine::Ref<BaseHandItem>> m_personHandItems;
    std::vector<std::pair<engine::Ref<BaseHandItem>, engine::Ref<engine::Transform>>> m_personHandItemsParents;
    std::vector<TemplateHandle> m_loadWeaponAssetHandlers;
    std::vector<TemplateHandle> m_loadedWeaponAssetHandlers;
    std::vector<engine::Connection> m_weaponLoadConnections;
    // Goes up with every SetupWeapons call; a load reports only for the call that started it.
    std::uint64_t m_weaponGeneration = 0;
    std::vector<engine::Ref<engine::CharacterJoint>> m_childrenCharacterJoints;
    engine::Ref<engine::ParticleSystem> m_flyFx;
    // The owning fighter, which is also the listener told how many weapons a set holds.
    engine::Ref<PersonBase> m_personBase;
    std::vector<engine::Ref<engine::SceneObject>> m_generatedDecor;
    std::vector<DecorationRigidbodyTransformItem> m_decorationRigidbodyTransformItems;
    engine::DiContainer* m_container = nullptr;
};

} // namespace Game
