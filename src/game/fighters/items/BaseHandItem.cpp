/*
 * Carries a hand item through being held, dropped, moved along with a body and broken. The states
 * differ in which of two collider groups is on and in whether the rigid body is kinematic.
 * Breaking swaps the intact mesh for the broken one, throws its pieces into the world with random
 * impulses, removes the body and plays an effect. The pieces leave the item's hierarchy, so it
 * keeps handles to them and destroys them when it is destroyed itself. The remaining queries tell
 * other code whose items this one may break and whether it is protected.
 */
#include "game/fighters/items/BaseHandItem.h"

#include "game/fighters/PersonBase.h"
#include "game/fighters/skins/PersonMesh.h"
#include "game/flow/config/GameConfig.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/RefCodec.h"
#include "engine/serialization/codecs/GlmCodecs.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/Renderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game {
namespace {

// A rotation drawn uniformly over all rotations.
glm::quat RandomRotation(engine::Random& random)
{
    // Makes a unit quaternion from three draws. The squared length is a² + b² = (1 - u1) + u1 = 1,
    // so normalize only removes rounding error. The square roots are what spread the rotations
    // evenly. With u1 = 0 and u2 = 0 the result is (1, 0, 0, 0), no rotation.
    const float u1 = random.Value();
    const float u2 = random.Value() * 2.0f * std::numbers::pi_v<float>;
    const float u3 = random.Value() * 2.0f * std::numbers::pi_v<float>;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return glm::normalize(glm::quat(a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3)));
}

void SetObjectActive(const engine::Ref<engine::Transform>& transform, bool active)
{
    if (engine::Transform* live = transform.Get()) live->GetSceneObject().SetActive(active);
}

} // namespace

PersonBase* BaseHandItem::ParentPerson() const
{
    return m_parentPerson.Get();
}

engine::Renderer* BaseHandItem::MeshRenderer() const
{
    return m_meshRenderer.Get();
}

engine::Rigidbody* BaseHandItem::Body() const
{
    return m_rigidbody.Get();
}

engine::Transform* BaseHandItem::DefaultMeshTransform() const
{
    return m_defaultMeshTransform.Get();
}

engine::ParticleSystem* BaseHandItem::DestroyOverrideFX() const
{
    return m_destroyOverrideFX.Get();
}

void BaseHandItem::Inject(engine::Injector& injector)
{
    injector.GetOptional(m_gameConfig);
}

void BaseHandItem::Awake()
{
    // Sets both meshes explicitly, so the item starts whole however the two objects were left in
    // the content.
    SetObjectActive(m_destroyMeshTransform, false);
    SetObjectActive(m_defaultMeshTransform, true);
}

void BaseHandItem::OnDestroy()
{
    // BreakPieces took the pieces out of this item's hierarchy, so they would otherwise stay
    // behind in the scene. A piece that is already gone resolves to null and is skipped.
    for (const auto& piece : m_childRigidbodies) {
        if (engine::Rigidbody* body = piece.Get()) {
            body->GetSceneObject().SetActive(false);
            engine::Destroy(&body->GetSceneObject());
        }
    }
    m_childRigidbodies.clear();
}

void BaseHandItem::SetEnabled(const std::vector<engine::Ref<engine::Collider>>& colliders, bool enabled)
{
    for (const auto& collider : colliders)
        if (engine::Collider* live = collider.Get()) live->SetEnabled(enabled);
}

void BaseHandItem::Setup(PersonBase* parentPerson)
{
    m_parentPerson = parentPerson;
    // Only the physics group is switched off here; m_colliders keep whatever state they had.
    SetEnabled(m_physicsColliders, false);
}

void BaseHandItem::SwitchToTriggerState()
{
    // Kinematic and without gravity, the body follows its transform instead of being pushed about
    // by the simulation.
    if (engine::Rigidbody* body = m_rigidbody.Get()) {
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
    }
    SetEnabled(m_physicsColliders, false);
    SetEnabled(m_colliders, true);
}

void BaseHandItem::SwitchToColliderState()
{
    // Reverses the trigger state: the simulation now moves the body, and the two collider groups
    // swap roles.
    if (engine::Rigidbody* body = m_rigidbody.Get()) {
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
    }
    SetEnabled(m_colliders, false);
    SetEnabled(m_physicsColliders, true);
    // Without this the item would still hang under its former holder and be carried along by it.
    GetTransform().SetParent(nullptr, true);
}

void BaseHandItem::SwitchToPhysicsState()
{
    SetEnabled(m_colliders, false);
    SetEnabled(m_physicsColliders, true);
    // Unlike the collider state, this one leaves the item under its parent and makes the body
    // kinematic, so it moves with that parent while its physics colliders are on. A broken item's
    // body has already been given up for destruction and is left alone.
    if (engine::Rigidbody* body = m_rigidbody.Get(); body && !m_isDestroyed) body->SetIsKinematic(true);
}

void BaseHandItem::DestroyItem(engine::ParticleSystem* overrideFX)
{
    // The position comes from this item's own effect, not from the override. The zero used when
    // there is none has no influence, because PlayBreakEffect returns at once without an own
    // effect.
    const engine::ParticleSystem* anchor = m_destroyFX.Get();
    DestroyItem(overrideFX, anchor ? anchor->GetTransform().Position() : glm::vec3(0.0f));
}

void BaseHandItem::DestroyItem(engine::ParticleSystem* overrideFX, const glm::vec3& globalFXPosition)
{
    engine::Transform* intact = m_defaultMeshTransform.Get();
    // An item without an intact mesh cannot be broken: it gets no effect and no haptic, and
    // IsDestroyed() stays false.
    if (!intact) return;
    intact->GetSceneObject().SetActive(false);
    BreakPieces();
    // Removes only the body component; the item's object stays and can still be asked about its
    // state.
    if (engine::Rigidbody* body = m_rigidbody.Get()) engine::Destroy(body);
    SetEnabled(m_colliders, false);
    PlayBreakEffect(overrideFX, globalFXPosition);
    engine::Haptics::Current().LightImpact();
    m_isDestroyed = true;
}

void BaseHandItem::BreakPieces()
{
    engine::Transform* broken = m_destroyMeshTransform.Get();
    if (!broken) return;
    broken->GetSceneObject().SetActive(true);
    // On a repeated break the broken mesh is shown again, but its pieces are neither gathered nor
    // pushed a second time.
    if (m_piecesCollected) return;
    m_piecesCollected = true;
    engine::Random& random = engine::Engine::Current().Random();
    for (engine::Rigidbody* piece : broken->GetSceneObject().GetComponentsInChildren<engine::Rigidbody>(true)) {
        // The handle is stored before the piece is detached, as it is the way OnDestroy finds the
        // piece later.
        m_childRigidbodies.emplace_back(piece);
        piece->GetTransform().SetParent(nullptr, true);
        piece->SetIsKinematic(false);
        piece->SetUseGravity(true);
        const float force = random.Range(m_destroyForceRange.x, m_destroyForceRange.y);
        // The vector (1, 1, 1) has length √3, about 1.73, so the impulse is that much larger than
        // the drawn force. With the default range of 1 to 2 it lies between about 1.73 and 3.46,
        // in a random direction. Being an impulse, it gives light pieces more speed than heavy
        // ones.
        piece->AddForce(RandomRotation(random) * glm::vec3(1.0f) * force, engine::ForceMode::Impulse);
    }
}

void BaseHandItem::PlayBreakEffect(engine::ParticleSystem* overrideFX, const glm::vec3& globalFXPosition)
{
    engine::ParticleSystem* own = m_destroyFX.Get();
    if (!own) return;
    // An exact zero vector means that no position was given and, like a missing override, leads to
    // the item's own effect. The position serves for this test only; the copy is placed by the own
    // effect's transform.
    if (!overrideFX || globalFXPosition == glm::vec3(0.0f)) {
        own->Play();
        return;
    }
    engine::Transform& anchor = own->GetTransform();
    // The copy becomes a sibling of the own effect, and that shared parent is why the anchor's
    // local angles and position can be taken over as they are.
    engine::SceneObject* copy = engine::Instantiate(overrideFX->GetSceneObject(), anchor.Parent());
    if (!copy) return;
    engine::Transform& placed = copy->GetTransform();
    placed.SetLocalEulerAngles(anchor.LocalEulerAngles());
    placed.SetLocalScale(glm::vec3(1.0f));
    placed.SetLocalPosition(anchor.LocalPosition());
    copy->SetActive(true);
    auto* effect = copy->GetComponent<engine::ParticleSystem>();
    if (!effect) return;
    effect->Play();
    const engine::Ref<engine::SceneObject> played(copy);
    engine::Tweens::NewSequence().AppendInterval(effect->Main().duration).AppendCallback([played] {
        if (engine::SceneObject* live = played.Get()) engine::Destroy(live);
    });
}

bool BaseHandItem::CanBreakSide(const PersonBase* side) const
{
    // Without a fighter, either flag is enough; both need not be set.
    if (!side) return m_isDestroyEnemyWeapon || m_isDestroyPlayerWeapon;
    // The flag is chosen by the side of the fighter passed in, not by this item's owner: with only
    // m_isDestroyEnemyWeapon set, the answer is false for the player and true for anyone else.
    return side->IsMe() ? m_isDestroyPlayerWeapon : m_isDestroyEnemyWeapon;
}

bool BaseHandItem::IsHandItemOf(const PersonBase* person) const
{
    const PersonMesh* mesh = person ? person->GetPersonMesh() : nullptr;
    if (!mesh) return false;
    const auto& items = mesh->PersonHandItems();
    // Compares identity, so another item of the same kind does not match, and a handle whose item
    // is gone gives null and cannot match either.
    return std::any_of(items.begin(), items.end(), [this](const engine::Ref<BaseHandItem>& item) { return item.Get() == this; });
}

bool BaseHandItem::IsProtectedByVideo() const
{
    // All three conditions must hold, so an item is never protected when no config was injected.
    return m_isRV && m_gameConfig && m_gameConfig->RvWeaponDestroyDamageObjects();
}

const engine::FieldTable<BaseHandItem>& BaseHandItem::Fields()
{
    static const auto table = engine::FieldTable<BaseHandItem>{}
                                  .Add("m_meshRenderer", &BaseHandItem::m_meshRenderer)
                                  .Add("m_rigidbody", &BaseHandItem::m_rigidbody)
                                  .Add("m_physicsColliders", &BaseHandItem::m_physicsColliders)
                                  .Add("m_colliders", &BaseHandItem::m_colliders)
                                  .Add("m_defaultMeshTransform", &BaseHandItem::m_defaultMeshTransform)
                                  .Add("m_destroyMeshTransform", &BaseHandItem::m_destroyMeshTransform)
                                  .Add("m_destroyFX", &BaseHandItem::m_destroyFX)
                                  .Add("m_destroyOverrideFX", &BaseHandItem::m_destroyOverrideFX)
                                  .Add("m_destroyForceRange", &BaseHandItem::m_destroyForceRange)
                                  .Add("m_isDestroyEnemy", &BaseHandItem::m_isDestroyEnemy)
                                  .Add("m_isDestroyPlayer", &BaseHandItem::m_isDestroyPlayer)
                                  .Add("m_isDestroyShield", &BaseHandItem::m_isDestroyShield)
                                  .Add("m_isDestroyableShield", &BaseHandItem::m_isDestroyableShield)
                                  .Add("m_isDestroyEnemyWeapon", &BaseHandItem::m_isDestroyEnemyWeapon)
                                  .Add("m_isDestroyPlayerWeapon", &BaseHandItem::m_isDestroyPlayerWeapon)
                                  .Add("m_isRV", &BaseHandItem::m_isRV);
    return table;
}

} // namespace Game
