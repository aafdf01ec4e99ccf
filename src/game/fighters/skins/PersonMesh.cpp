/*
 * Runs a fighter's skin through its life: it loads and attaches hand items, lets the body go limp
 * or posable, and sheds and restores decoration. SetupWeapons starts asynchronous loads, and once
 * the last has reported, WeaponAssetLoaded replaces the held items together. ReleaseMesh drops the
 * decoration and SwitchToRagDoll gives the body to physics; SwitchToCatapultState undoes both from
 * placements recorded in Awake and at attachment, and ReInit also allows another release. Engine
 * objects are held through references that may have gone dead, so they are checked before use.
 */
#include "game/fighters/skins/PersonMesh.h"

#include "game/fighters/PersonBase.h"
#include "game/fighters/items/BaseHandItem.h"
#include "game/fighters/items/ShieldController.h"
#include "game/fighters/items/WeaponController.h"
#include "game/fighters/posing/IKController.h"
#include "game/fighters/skins/CollisionDetector.h"
#include "game/fighters/skins/ShapeMeshController.h"

#include "framework/assets/AssetReferenceExtension.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/RefCodec.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/serialization/codecs/GlmCodecs.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {
namespace {

constexpr const char* GeneratedMeshName = "{0}_generated_mesh";
constexpr const char* VoxelLayer = "Voxel";
constexpr const char* UiLayer = "UI";
constexpr float RagDollSpin = -200.0f;

// Switching off first takes the object out of play at once, even if its destruction is carried out
// later. Null is accepted, so callers can pass a dead reference's result.
void SwitchOffAndDestroy(engine::SceneObject* object)
{
    if (!object) return;
    object->SetActive(false);
    engine::Destroy(object);
}

void SetLayerOnAll(engine::SceneObject& object, int layer)
{
    object.SetLayer(layer);
    for (const auto& child : object.Children()) SetLayerOnAll(*child, layer);
}

} // namespace

IKController* PersonMesh::Controller() const
{
    return m_controller.Get();
}

CollisionDetector* PersonMesh::CollisionDetector() const
{
    return m_collisionDetector.Get();
}

engine::Animator* PersonMesh::Animator() const
{
    return m_animator.Get();
}

ShapeMeshController* PersonMesh::ShapeMeshController() const
{
    return m_shapeMeshController.Get();
}

PersonBase* PersonMesh::GetPersonBase() const
{
    return m_personBase.Get();
}

// The container is optional; without one, hand items are instantiated without injection.
void PersonMesh::Inject(engine::Injector& injector)
{
    injector.GetOptional(m_container);
}

void PersonMesh::Awake()
{
    CollectJoints();
    for (const auto& decoration : m_decorationRigidbodies) {
        engine::Rigidbody* body = decoration.Get();
        if (!body) continue;
        // Kinematic bodies follow their parent bone instead of falling; ReleaseMesh lifts this.
        body->SetIsKinematic(true);
        const engine::Transform& placed = body->GetTransform();
        // Recorded before anything can detach the piece, because SwitchToCatapultState needs the
        // original parent and local pose to put it back.
        m_decorationRigidbodyTransformItems.push_back({decoration, placed.Parent(), placed.LocalPosition(), placed.LocalRotation()});
    }
    // Set before the event, so listeners already find the mesh initialised.
    m_isInited = true;
    EventInited.Raise(*this);
}

void PersonMesh::CollectJoints()
{
    // ReInit collects again, so the old entries must go or joints would be listed twice.
    m_childrenCharacterJoints.clear();
    for (engine::CharacterJoint* joint : GetSceneObject().GetComponentsInChildren<engine::CharacterJoint>(true))
        m_childrenCharacterJoints.emplace_back(joint);
}

void PersonMesh::OnDestroy()
{
    // Loads go first, so that no late completion can attach new items to a mesh being destroyed.
    ReleaseWeaponLoads();
    DestroyWeapons();
    if (engine::ParticleSystem* damage = m_damageFX.Get()) SwitchOffAndDestroy(&damage->GetSceneObject());
    m_isInited = false;
    // What a release dropped (the decoration, its loose pieces) lies in the level and goes with
    // it: the fighter destroys its skin in the same frame as it releases it.
    if (m_isReleased) return;
    for (const auto& decoration : m_decorationRigidbodies)
        if (engine::Rigidbody* body = decoration.Get()) SwitchOffAndDestroy(&body->GetSceneObject());
    DestroyGeneratedDecor();
}

void PersonMesh::ReleaseWeaponLoads()
{
    for (engine::Connection& connection : m_weaponLoadConnections) connection.Release();
    m_weaponLoadConnections.clear();
    // During shutdown the engine may already be gone; then there is no store to return the handles
    // to and only the lists are emptied.
    if (engine::Engine::HasCurrent()) {
        auto& store = engine::Engine::Current().Extension<engine::AssetStore>();
        for (const TemplateHandle& handle : m_loadWeaponAssetHandlers) store.Release(handle);
    }
    m_loadWeaponAssetHandlers.clear();
    m_loadedWeaponAssetHandlers.clear();
}

void PersonMesh::SetupWeapons(const WeaponSet& weaponSet)
{
    m_weaponSet = weaponSet;
    // Each call makes reports of earlier calls stale. If set 1 is still loading when set 2 is
    // requested, a late report carrying 1 no longer matches 2 and is dropped.
    const std::uint64_t generation = ++m_weaponGeneration;
    // The new loads start before the old ones are released, so a template both sets use stays loaded.
    auto& store = engine::Engine::Current().Extension<engine::AssetStore>();
    std::vector<TemplateHandle> handles;
    for (const engine::AssetReference& reference : weaponSet.HandItemAssetReferences())
        handles.push_back(store.Load<engine::Template>(reference.Id()));
    ReleaseWeaponLoads();
    if (handles.empty()) {
        // Nothing to load: the current items go and the empty set is in place at once.
        WeaponAssetLoaded();
        return;
    }
    m_loadWeaponAssetHandlers = handles;
    // Two lists with different jobs: the first keeps every handle in hand order for its result and
    // its release, the second shrinks as loads report. With two items, whichever finishes first
    // only shortens the second list; the other triggers the attachment.
    m_loadedWeaponAssetHandlers = handles;
    // Every handle is listed before any reports, so a load that is already done cannot attach
    // a set that is only partly listed.
    const engine::Ref<PersonMesh> self(this);
    for (const TemplateHandle& handle : handles) {
        engine::Connection connection = handle.ConnectCompleted([self, generation](const TemplateHandle& loaded) {
            if (PersonMesh* live = self.Get()) live->OnWeaponAssetLoaded(generation, loaded);
        });
        connection.TieTo(*this);
        m_weaponLoadConnections.push_back(std::move(connection));
    }
}

void PersonMesh::OnWeaponAssetLoaded(std::uint64_t generation, const TemplateHandle& handle)
{
    if (generation != m_weaponGeneration) return;
    auto pending = std::find(m_loadedWeaponAssetHandlers.begin(), m_loadedWeaponAssetHandlers.end(), handle);
    if (pending == m_loadedWeaponAssetHandlers.end()) return;
    // One entry goes per report, so a handle listed twice is waited for twice.
    m_loadedWeaponAssetHandlers.erase(pending);
    if (m_loadedWeaponAssetHandlers.empty()) WeaponAssetLoaded();
}

// The weapon index is not checked here: WeaponAssetLoaded keeps it below the number of weapon
// anchors, and other callers must do the same. Shield anchors are a separate list that may be
// shorter, hence the check. Items that are neither weapon nor shield get no anchor.
engine::Transform* PersonMesh::AnchorFor(const BaseHandItem* item, std::size_t index) const
{
    if (dynamic_cast<const WeaponController*>(item)) return m_weaponAnchors[index].Get();
    if (!dynamic_cast<const ShieldController*>(item)) return nullptr;
    if (index < m_shieldAnchors.size()) return m_shieldAnchors[index].Get();
    engine::Log::Error("PersonMesh: {} has no shield anchor for hand {}; the shield hangs loose", GetSceneObject().Name(), index);
    return nullptr;
}

void PersonMesh::WeaponAssetLoaded()
{
    DestroyWeapons();
    m_personHandItemsParents.clear();
    const std::size_t references = m_weaponSet ? m_weaponSet->HandItemAssetReferences().size() : 0;
    // The shortest list decides: two anchors with three loaded references attach two items, and
    // the third is ignored.
    const std::size_t count = std::min({m_weaponAnchors.size(), references, m_loadWeaponAssetHandlers.size()});
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Template* prototype = m_loadWeaponAssetHandlers[i].Result();
        // A failed load costs only its own hand. The index still advances, so item 1 goes to
        // anchor 1 even when item 0 is absent.
        if (!prototype) {
            engine::Log::Error("PersonMesh: hand item {} of {} did not load: {}", i, GetSceneObject().Name(),
                m_loadWeaponAssetHandlers[i].Error());
            continue;
        }
        engine::SceneObject* instance = m_container ? prototype->Instantiate(*m_container) : prototype->Instantiate();
        if (!instance) continue;
        auto* item = instance->GetComponent<BaseHandItem>();
        engine::Transform& placed = instance->GetTransform();
        // The parent comes first because the values below are local to it. Resetting them lets the
        // anchor alone decide where the item sits, whatever pose its template was saved with.
        placed.SetParent(AnchorFor(item, i), false);
        placed.SetLocalPosition(glm::vec3(0.0f));
        placed.SetLocalEulerAngles(glm::vec3(0.0f));
        placed.SetLocalScale(glm::vec3(1.0f));
        if (!item) continue;
        m_personHandItems.emplace_back(item);
        m_personHandItemsParents.emplace_back(item, placed.Parent());
        if (PersonBase* listener = m_personBase.Get()) {
            // The cast yields null when the single item is not a weapon, such as a lone shield,
            // and the listener receives that null.
            if (count == 1) listener->OnSingleWeapon(dynamic_cast<WeaponController*>(item));
            else listener->OnTwoWeapons();
        }
    }
    // Also raised when the set is empty or loads failed, so it signals that the change is
    // finished, not that an item is held.
    EventWeaponInitialized.Raise(*this);
}

// Answers with the anchor recorded at attachment, not the current parent, so it still holds after
// the item has been moved elsewhere. An item not recorded here gives null.
engine::Transform* PersonMesh::HandItemParent(const BaseHandItem& item) const
{
    for (const auto& [held, parent] : m_personHandItemsParents)
        if (held.Get() == &item) return parent.Get();
    return nullptr;
}

// Reaches only the items attached at this moment. Items that arrive later are announced to the
// stored owner but are not set up by this class, so Setup has to be called again for them.
void PersonMesh::Setup(PersonBase* personBase)
{
    for (const auto& item : m_personHandItems)
        if (BaseHandItem* live = item.Get()) live->Setup(personBase);
    m_personBase = personBase;
}

// The recorded parents stay behind; their dead item references are skipped until WeaponAssetLoaded
// clears the list.
void PersonMesh::DestroyWeapons()
{
    for (const auto& item : m_personHandItems)
        if (BaseHandItem* live = item.Get()) SwitchOffAndDestroy(&live->GetSceneObject());
    m_personHandItems.clear();
}

void PersonMesh::DestroyGeneratedDecor()
{
    for (const auto& decor : m_generatedDecor) SwitchOffAndDestroy(decor.Get());
    m_generatedDecor.clear();
}

void PersonMesh::ReleaseMesh(bool useParticle)
{
    // A skin torn down with its scene drops nothing: the pieces would outlive it.
    if (m_isReleased || GetSceneObject().IsBeingDestroyed()) return;
    for (const auto& decoration : m_decorationRigidbodies) {
        engine::Rigidbody* body = decoration.Get();
        if (!body) continue;
        // Keeping the world pose makes the piece fall from where it was worn instead of jumping.
        body->GetTransform().SetParent(nullptr, true);
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
    }
    // Pieces left from an earlier release go first, so the list holds only those baked below.
    DestroyGeneratedDecor();
    for (const auto& renderer : m_decorationSkinnedMeshRenderers)
        if (engine::SkinnedMeshRenderer* live = renderer.Get()) MakeGeneratedDecor(*live);
    // Blocks a second release until ReInit, and tells OnDestroy to leave the dropped pieces in the
    // level.
    m_isReleased = true;
    const PersonBase* owner = m_personBase.Get();
    // The effect depends on the owner still counting as alive, so a release after the owner's
    // state has changed plays nothing.
    if (useParticle && owner && owner->PersonState() == EPersonState::alive)
        if (Game::ShapeMeshController* shape = m_shapeMeshController.Get()) shape->PlayEffect();
}

// Replaces a skinned decoration with a rigid piece frozen in its current pose. The baked mesh is
// shared by the filter and the collider, so what is seen and what collides come from the same
// shape.
void PersonMesh::MakeGeneratedDecor(engine::SkinnedMeshRenderer& renderer)
{
    auto baked = std::make_shared<engine::Mesh>();
    renderer.BakeMesh(*baked, true);
    engine::SceneObject* piece = engine::SceneObject::Create(fmt::format(GeneratedMeshName, renderer.GetSceneObject().Name()));
    piece->SetLayer(engine::Layers::NameToLayer(VoxelLayer));
    piece->GetTransform().SetPosition(renderer.GetTransform().Position());
    piece->GetTransform().SetRotation(renderer.GetTransform().Rotation());
    piece->AddComponent<engine::MeshFilter>()->SetSharedMesh(baked);
    piece->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(renderer.SharedMaterials());
    auto* collider = piece->AddComponent<engine::MeshCollider>();
    // A body moved by physics generally needs a convex hull, as concave mesh colliders suit only
    // static or kinematic bodies.
    collider->SetConvex(true);
    collider->SetSharedMesh(baked);
    auto* body = piece->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    // Hidden only after baking, so that the piece takes its place; SwitchToCatapultState shows it
    // again.
    renderer.SetEnabled(false);
    m_generatedDecor.emplace_back(piece);
}

void PersonMesh::SwitchToRagDoll(engine::AssetReference& flyFXAssetReference)
{
    // The rig and the animator stop first, or they would go on posing the bones against the
    // physics.
    if (IKController* rig = m_controller.Get()) rig->SetEnabled(false);
    if (engine::Animator* animator = m_animator.Get()) animator->SetEnabled(false);
    for (const auto& item : m_personHandItems)
        if (BaseHandItem* live = item.Get()) live->SwitchToPhysicsState();
    for (const auto& joint : m_childrenCharacterJoints) {
        engine::CharacterJoint* live = joint.Get();
        engine::Rigidbody* body = live ? live->GetComponent<engine::Rigidbody>() : nullptr;
        if (!body) continue;
        // Clears leftover motion in the limbs, so the fall starts from rest apart from the spin
        // given to the root.
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
    if (engine::Rigidbody* root = m_controller ? m_controller->RootRigidbody() : nullptr) {
        root->SetIsKinematic(false);
        root->SetUseGravity(true);
        root->SetAngularVelocity(glm::vec3(0.0f, 0.0f, 1.0f) * RagDollSpin);
    }
    const engine::Ref<PersonMesh> self(this);
    // The load may finish long after this call, so the mesh is looked up again then; a failed load
    // simply leaves the fall without an effect.
    Orvex::Core::Assets::AssetReferenceExtension::LoadAssetReferenceAsync(flyFXAssetReference, [self](const engine::Template* loaded) {
        PersonMesh* live = self.Get();
        if (live && loaded) live->m_flyFx = live->CreateFlyFX(*loaded);
    });
}

engine::ParticleSystem* PersonMesh::CreateFlyFX(const engine::Template& flyFxPrefab)
{
    engine::Rigidbody* root = m_controller ? m_controller->RootRigidbody() : nullptr;
    if (!root) return nullptr;
    // Parented to the root body, so the effect travels with the falling fighter.
    engine::SceneObject* instance = flyFxPrefab.Instantiate(&root->GetTransform());
    auto* effect = instance ? instance->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!effect) return nullptr;
    instance->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    effect->Play();
    return effect;
}

void PersonMesh::DestroyFlyFx()
{
    engine::ParticleSystem* effect = m_flyFx.Get();
    if (!effect) return;
    effect->Stop();
    SwitchOffAndDestroy(&effect->GetSceneObject());
    m_flyFx = nullptr;
}

// True holds the root body still by making it kinematic, false returns it to physics; gravity and
// velocities are not touched.
void PersonMesh::FrizzRoot(bool active)
{
    if (engine::Rigidbody* root = m_controller ? m_controller->RootRigidbody() : nullptr) root->SetIsKinematic(active);
}

// Undoes the ragdoll and the release: posing is switched on again, the root body is held, and
// dropped parts return to their places. It does not reset the released flag, which is left to
// ReInit.
void PersonMesh::SwitchToCatapultState()
{
    if (IKController* rig = m_controller.Get()) rig->SetEnabled(true);
    if (engine::Animator* animator = m_animator.Get()) animator->SetEnabled(true);
    if (engine::Rigidbody* root = m_controller ? m_controller->RootRigidbody() : nullptr) {
        root->SetIsKinematic(true);
        root->SetUseGravity(false);
        root->SetAngularVelocity(glm::vec3(0.0f));
    }
    DestroyFlyFx();
    DestroyGeneratedDecor();
    for (const DecorationRigidbodyTransformItem& placed : m_decorationRigidbodyTransformItems) {
        engine::Rigidbody* body = placed.Rigidbody.Get();
        if (!body) continue;
        body->SetUseGravity(false);
        // The parent has to be back before the local pose is set, since the recorded values are
        // relative to it.
        body->GetTransform().SetParent(placed.Parent.Get(), false);
        body->GetTransform().SetLocalPosition(placed.LocalPosition);
        body->GetTransform().SetLocalRotation(placed.LocalRotation);
        body->SetIsKinematic(true);
    }
    for (const auto& renderer : m_decorationSkinnedMeshRenderers)
        if (engine::SkinnedMeshRenderer* live = renderer.Get()) live->SetEnabled(true);
    if (PersonBase* owner = m_personBase.Get()) owner->SwitchWeaponsToTriggerState();
    // Uses the anchors recorded at attachment, because an item in its physics state may have left
    // its hand.
    for (const auto& [item, anchor] : m_personHandItemsParents) {
        BaseHandItem* live = item.Get();
        if (!live) continue;
        live->GetTransform().SetParent(anchor.Get(), false);
        live->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        live->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
    }
}

// Makes a used mesh ready for another round. Clearing the flag lets ReleaseMesh work again and
// makes OnDestroy remove the decorations, which are attached once more.
void PersonMesh::ReInit()
{
    SwitchToCatapultState();
    CollectJoints();
    m_isReleased = false;
}

void PersonMesh::SwitchToUIState()
{
    // Reaches only the objects under the mesh now; hand items attached later keep the layer of
    // their template.
    SetLayerOnAll(GetSceneObject(), engine::Layers::NameToLayer(UiLayer));
    // Anchors and UI poses pair up by index, and surplus entries on either side are ignored.
    // Moving the anchor rather than the shield also covers a shield attached later.
    const std::size_t count = std::min(m_shieldAnchors.size(), m_uiShieldLeftHandItemAnchorTransforms.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::Transform* anchor = m_shieldAnchors[i].Get();
        if (!anchor) continue;
        anchor->SetLocalPosition(m_uiShieldLeftHandItemAnchorTransforms[i].LocalPosition);
        anchor->SetLocalEulerAngles(m_uiShieldLeftHandItemAnchorTransforms[i].LocalEulerAngles);
    }
}

const engine::FieldTable<PersonMesh::HandItemAnchorTransform>& PersonMesh::HandItemAnchorTransform::Fields()
{
    static const auto table = engine::FieldTable<HandItemAnchorTransform>{}
                                  .Add("LocalPosition", &HandItemAnchorTransform::LocalPosition)
                                  .Add("LocalEulerAngles", &HandItemAnchorTransform::LocalEulerAngles);
    return table;
}

// Lists the references and anchor data that are configured on the skin. Load handles, held items,
// recorded placements and the released flag are left out, as they are built while running.
const engine::FieldTable<PersonMesh>& PersonMesh::Fields()
{
    static const auto table = engine::FieldTable<PersonMesh>{}
                                  .Add("m_controller", &PersonMesh::m_controller)
                                  .Add("m_collisionDetector", &PersonMesh::m_collisionDetector)
                                  .Add("m_animator", &PersonMesh::m_animator)
                                  .Add("m_weaponAnchors", &PersonMesh::m_weaponAnchors)
                                  .Add("m_shieldAnchors", &PersonMesh::m_shieldAnchors)
                                  .Add("m_uiShieldLeftHandItemAnchorTransforms", &PersonMesh::m_uiShieldLeftHandItemAnchorTransforms)
                                  .Add("m_decorationRigidbodies", &PersonMesh::m_decorationRigidbodies)
                                  .Add("m_decorationSkinnedMeshRenderers", &PersonMesh::m_decorationSkinnedMeshRenderers)
                                  .Add("m_damageFX", &PersonMesh::m_damageFX)
                                  .Add("m_shapeMeshController", &PersonMesh::m_shapeMeshController);
    return table;
}

} // namespace Game
