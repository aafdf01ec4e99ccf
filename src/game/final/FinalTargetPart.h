#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/serialization/FieldTable.h"

namespace engine {
class ParticleSystem;
struct Collision;
}

namespace Game {

class FinalTargetsConfig;
class PersonMesh;

// One breakable part of a final target: intact and broken looks, the point a throw aims for,
// and the report of a fighter's skin touching it.
class FinalTargetPart : public engine::Behaviour {
public:
    engine::Event<FinalTargetPart&, const engine::Collision&, PersonMesh&> EventPersonCollision;

    engine::Transform* AnchorTransform() const { return m_anchorTransform.Get(); }
    engine::Transform* FxAnchorTransform() const { return m_fxAnchorTransform.Get(); }

    // Once per part: the intact look on, the broken one off, the destruction effect loading.
    void Init();
    void DestroyPart();
    void PlayExplosion();
    // Tweens "MaskWeight" of the intact look's materials.
    void ChangeView(float endValue, float duration, const FinalTargetsConfig& finalTargetsConfig);

    static const engine::FieldTable<FinalTargetPart>& Fields();

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Ref<engine::Transform> m_anchorTransform;
    engine::Ref<engine::Transform> m_fxAnchorTransform;
    engine::Ref<engine::Transform> m_defaultGroup;
    engine::Ref<engine::Transform> m_destroyGroup;
    engine::AssetReference m_destroyFXAssetReference;
    engine::Ref<engine::ParticleSystem> m_destroyFxPrefab;
    bool m_inited = false;
};

} // namespace Game
