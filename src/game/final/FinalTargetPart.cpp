/*
 * Switches one part between its intact and broken looks and reports contacts with a fighter's
 * skin. Init has to come first, since it starts loading the effect that DestroyPart plays.
 * PlayExplosion belongs after DestroyPart, which activates the pieces it pushes. ChangeView works
 * on the intact look alone.
 */
#include "game/final/FinalTargetPart.h"

#include "game/final/FinalTargetsConfig.h"
#include "game/fighters/skins/PersonMesh.h"

#include "framework/assets/AssetReferenceExtension.h"

#include "engine/assets/RefCodec.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/MaterialTweens.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/Renderer.h"

namespace Game {

void FinalTargetPart::Init()
{
    // A repeated call changes nothing: it starts no second load and does not make a broken part
    // whole again.
    if (m_inited) return;
    m_inited = true;
    SetLooks(true);
    // The load can finish after the part is gone; the reference is then empty and the result is
    // dropped.
    const engine::Ref<FinalTargetPart> self(this);
    Orvex::Core::Assets::AssetReferenceExtension::LoadAssetReferenceAsync(m_destroyFXAssetReference, [self](const engine::Template* loaded) {
        if (FinalTargetPart* live = self.Get()) live->m_destroyFxPrefab = loaded;
    });
}

void FinalTargetPart::DestroyPart()
{
    // The looks change before the effect is considered, so the part still breaks visibly when the
    // effect has not loaded or has no anchor.
    SetLooks(false);
    engine::Transform* anchor = m_fxAnchorTransform.Get();
    if (!m_destroyFxPrefab || !anchor) return;
    engine::SceneObject* effect = m_destroyFxPrefab->Instantiate(anchor);
    if (!effect) return;
    // Clears the placement the template may bring along, so the effect sits exactly on the anchor.
    // Its scale is left alone.
    effect->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    effect->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
    if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
}

void FinalTargetPart::PlayExplosion()
{
    const engine::Transform* broken = m_destroyGroup.Get();
    if (!broken) return;
    // The group's own position is the centre of the blast, so the pieces fly outward from there.
    const glm::vec3 centre = broken->Position();
    for (int i = 0; i < broken->ChildCount(); ++i) {
        auto* piece = broken->GetChild(i)->GetSceneObject().GetComponent<engine::Rigidbody>();
        // Child order matters: if children 0 and 1 have bodies and child 2 has none, child 3 is
        // not pushed even if it has one.
        if (!piece) break;
        piece->AddExplosionForce(ExplosionForce, centre, ExplosionRadius);
    }
}

void FinalTargetPart::ChangeView(float endValue, float duration, const FinalTargetsConfig& finalTargetsConfig)
{
    const engine::Transform* intact = m_defaultGroup.Get();
    const auto* renderer = intact ? intact->GetSceneObject().GetComponent<engine::Renderer>() : nullptr;
    if (!renderer) return;
    for (const auto& material : renderer->SharedMaterials()) {
        if (!material) continue;
        // A tween still running on this material would overwrite the new value in its next step,
        // so it is stopped first, also when the value is set at once.
        engine::Tweens::KillTarget(static_cast<const void*>(material.get()));
        if (duration <= 0.0f) material->SetFloat(MaskWeightProperty, endValue);
        else engine::MaterialTweens::Float(material, MaskWeightProperty, endValue, duration).SetEase(finalTargetsConfig.EaseHighLighting());
    }
}

void FinalTargetPart::OnCollisionEnter(const engine::Collision& collision)
{
    const engine::SceneObject* other = collision.GetSceneObject();
    // The collider that was touched may sit below the skin's object, so the parents are searched.
    // Contacts without a skin, such as scenery, are ignored.
    PersonMesh* skin = other ? other->GetComponentInParent<PersonMesh>() : nullptr;
    if (skin) EventPersonCollision.Raise(*this, collision, *skin);
}

void FinalTargetPart::SetLooks(bool intact)
{
    // Either group may be unset; the other one is still switched.
    if (engine::Transform* look = m_defaultGroup.Get()) look->GetSceneObject().SetActive(intact);
    if (engine::Transform* look = m_destroyGroup.Get()) look->GetSceneObject().SetActive(!intact);
}

const engine::FieldTable<FinalTargetPart>& FinalTargetPart::Fields()
{
    // The loaded effect and the init flag are run-time state and are not listed.
    static const auto table = engine::FieldTable<FinalTargetPart>{}
                                  .Add("m_anchorTransform", &FinalTargetPart::m_anchorTransform)
                                  .Add("m_fxAnchorTransform", &FinalTargetPart::m_fxAnchorTransform)
                                  .Add("m_defaultGroup", &FinalTargetPart::m_defaultGroup)
                                  .Add("m_destroyGroup", &FinalTargetPart::m_destroyGroup)
                                  .Add("m_destroyFXAssetReference", &FinalTargetPart::m_destroyFXAssetReference);
    return table;
}

} // namespace Game
