#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/serialization/FieldTable.h"

namespace engine {
struct Collision;
class Template;
}

namespace Game {

class FinalTargetsConfig;
class PersonMesh;

// One breakable part of a final target: intact and broken looks, the point a throw aims for,
// and the report of a fighter's skin touching it. The part's object carries the body whose
// colliders (under the intact look) report the contacts, so they go when the look is broken.
class FinalTargetPart : public engine::Behaviour {
public:
    static constexpr float ExplosionForce = 300.0f;
    static constexpr float ExplosionRadius = 300.0f;
    static constexpr const char* MaskWeightProperty = "MaskWeight";

    engine::Event<FinalTargetPart&, const engine::Collision&, PersonMesh&> EventPersonCollision;

    engine::Transform* AnchorTransform() const { return m_anchorTransform.Get(); }
    engine::Transform* FxAnchorTransform() const { return m_fxAnchorTransform.Get(); }

    // Once per part: the intact look on, the broken one off, the destruction effect loading.
    void Init();
    // The broken look in place of the intact one, with the destruction effect when it is loaded.
    void DestroyPart();
    // Pushes the broken pieces apart, up to the first piece without a body.
    void PlayExplosion();
    // Tweens "MaskWeight" of the intact look's materials; a zero duration sets it at once.
    void ChangeView(float endValue, float duration, const FinalTargetsConfig& finalTargetsConfig);

    static const engine::FieldTable<FinalTargetPart>& Fields();

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void SetLooks(bool intact);

    engine::Ref<engine::Transform> m_anchorTransform;
    engine::Ref<engine::Transform> m_fxAnchorTransform;
    engine::Ref<engine::Transform> m_defaultGroup;
    engine::Ref<engine::Transform> m_destroyGroup;
    engine::AssetReference m_destroyFXAssetReference;
    // Held by the asset store once loaded; none until then or when the load failed.
    const engine::Template* m_destroyFxPrefab = nullptr;
    bool m_inited = false;
};

} // namespace Game
