#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Collider;
class ParticleSystem;
class Renderer;
class Rigidbody;
class Transform;
}

namespace Game {

class GameConfig;
class PersonBase;

// Anything a fighter holds: its owner, its held / dropped / rag-doll states, its side flags and
// how it breaks apart.
class BaseHandItem : public engine::Behaviour {
public:
    void Inject(engine::Injector& injector) override;

    virtual void Setup(PersonBase* parentPerson);
    virtual void SwitchToColliderState();
    virtual void SwitchToTriggerState();
    void SwitchToPhysicsState();
    // Breaks with the override effect played at this item's own effect anchor.
    virtual void DestroyItem(engine::ParticleSystem* overrideFX);
    virtual void DestroyItem(engine::ParticleSystem* overrideFX, const glm::vec3& globalFXPosition);

    PersonBase* ParentPerson() const;
    bool IsDestroyed() const { return m_isDestroyed; }
    engine::Renderer* MeshRenderer() const;
    const std::vector<engine::Ref<engine::Collider>>& PhysicsColliders() const { return m_physicsColliders; }
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return m_colliders; }
    engine::ParticleSystem* DestroyOverrideFX() const;

    bool IsDestroyEnemy() const { return m_isDestroyEnemy; }
    bool IsDestroyPlayer() const { return m_isDestroyPlayer; }
    bool IsDestroyShield() const { return m_isDestroyShield; }
    bool IsDestroyableShield() const { return m_isDestroyableShield; }
    bool IsDestroyEnemyWeapon() const { return m_isDestroyEnemyWeapon; }
    bool IsDestroyPlayerWeapon() const { return m_isDestroyPlayerWeapon; }
    bool IsRV() const { return m_isRV; }

    // Whether this item breaks items of `side`'s side; a missing fighter stands for both sides.
    bool CanBreakSide(const PersonBase* side) const;
    // Whether this item is one of `person`'s attached hand items.
    bool IsHandItemOf(const PersonBase* person) const;
    // A rewarded-video item that the remote switch protects.
    bool IsProtectedByVideo() const;

    static const engine::FieldTable<BaseHandItem>& Fields();

protected:
    void Awake() override;
    void OnDestroy() override;

    GameConfig* Config() const { return m_gameConfig; }
    engine::Rigidbody* Body() const;
    engine::Transform* DefaultMeshTransform() const;

private:
    void BreakPieces();
    void PlayBreakEffect(engine::ParticleSystem* overrideFX, const glm::vec3& globalFXPosition);
    static void SetEnabled(const std::vector<engine::Ref<engine::Collider>>& colliders, bool enabled);

    engine::Ref<engine::Renderer> m_meshRenderer;
    engine::Ref<engine::Rigidbody> m_rigidbody;
    std::vector<engine::Ref<engine::Collider>> m_physicsColliders;
    std::vector<engine::Ref<engine::Collider>> m_colliders;
    engine::Ref<engine::Transform> m_defaultMeshTransform;
    engine::Ref<engine::Transform> m_destroyMeshTransform;
    engine::Ref<engine::ParticleSystem> m_destroyFX;
    // An inactive effect that is copied where the items this one breaks break.
    engine::Ref<engine::ParticleSystem> m_destroyOverrideFX;
    glm::vec2 m_destroyForceRange{1.0f, 2.0f};
    bool m_isDestroyEnemy = false;
    bool m_isDestroyPlayer = false;
    bool m_isDestroyShield = false;
    bool m_isDestroyableShield = false;
    bool m_isDestroyEnemyWeapon = false;
    bool m_isDestroyPlayerWeapon = false;
    bool m_isRV = false;
    engine::Ref<PersonBase> m_parentPerson;
    std::vector<engine::Ref<engine::Rigidbody>> m_childRigidbodies;
    bool m_piecesCollected = false;
    bool m_isDestroyed = false;
    GameConfig* m_gameConfig = nullptr;
};

} // namespace Game
