/*
 * Turns a coin's first contact with a part that has no enemy into a pick-up. The trigger handler
 * filters contacts, then one method credits the coins, hides the model and starts a particle
 * effect, a light haptic and the rising amount text. The coin object outlives its model: a tween
 * callback destroys it once the text's lifetime has passed. Delayed callbacks hold handles instead
 * of raw pointers and look the object up again before destroying it.
 */
#include "game/fighters/bonus/CoinController.h"

#include "game/fighters/bonus/InteractionWithBonusItem.h"
#include "game/flow/data/GameDataModel.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Game {

void CoinController::Inject(engine::Injector& injector)
{
    injector.GetOptional(m_gameData);
}

void CoinController::OnTriggerEnter(engine::Collider& other)
{
    if (m_isCollected) return;
    const auto* part = other.GetSceneObject().GetComponent<InteractionWithBonusItem>();
    if (!part || part->Enemy()) return;
    Collect();
}

void CoinController::Collect()
{
    // Nothing here clears the flag again, so one coin object pays out once at most.
    m_isCollected = true;
    // The game data is an optional injection: without it the pick-up still plays out but credits
    // nothing. With a CoinsCount of 5, a total of 20 becomes 25.
    if (m_gameData) m_gameData->CollectedCoins += m_coinItem.CoinsCount;
    if (engine::SceneObject* model = m_coinsParent.Get()) model->SetActive(false);
    PlayPickupEffect();
    engine::Haptics::Current().LightImpact();
    ShowAmount();
}

void CoinController::PlayPickupEffect()
{
    const engine::ParticleSystem* prototype = m_pickupParticleSystemPrefab.Get();
    if (!prototype) return;
    // The copy gets no parent, so it does not depend on the coin, which may be destroyed while the
    // effect still plays.
    engine::SceneObject* copy = engine::Instantiate(prototype->GetSceneObject(), nullptr);
    if (!copy) return;
    copy->SetActive(true);
    auto* effect = copy->GetComponent<engine::ParticleSystem>();
    effect->Clear();
    effect->Play();
    copy->GetTransform().SetPosition(GetTransform().Position());
    const engine::Ref<engine::SceneObject> played(copy);
    // The wait is the effect's own duration. If the copy is gone by then, the handle gives null
    // and nothing is destroyed twice.
    engine::Tweens::NewSequence().AppendInterval(effect->Main().duration).AppendCallback([played] {
        if (engine::SceneObject* live = played.Get()) engine::Destroy(live);
    });
}

void CoinController::ShowAmount()
{
    // One lifetime drives both the fade and the rise, so the text turns fully transparent just as
    // it reaches its top.
    const float lifetime = m_coinItem.LifetimeOfEffects;
    if (engine::Text* label = m_vulueCoin.Get()) {
        label->SetText(fmt::format("+{}", m_coinItem.CoinsCount));
        // Starting from the current colour keeps red, green and blue as they are: (1, 0.8, 0, 1)
        // fades to (1, 0.8, 0, 0).
        engine::Color faded = label->GetColor();
        faded.a = 0.0f;
        engine::Tweens::To(*label, &engine::Text::GetColor, &engine::Text::SetColor, faded, lifetime);
    }
    engine::Transform* body = m_bodyTextVulueText.Get();
    const engine::Ref<engine::SceneObject> coin(&GetSceneObject());
    auto destroyCoin = [coin] {
        if (engine::SceneObject* live = coin.Get()) engine::Destroy(live);
    };
    // With no text body there is no move whose end could remove the coin, so a plain delay of the
    // same length does it.
    if (!body) {
        engine::Tweens::NewSequence().AppendInterval(lifetime).AppendCallback(destroyCoin);
        return;
    }
    body->GetSceneObject().SetActive(true);
    // The rise is measured from the parent's origin: with a Hight of 2, local y runs from 0 to 2,
    // fast at first and slowing towards the end.
    body->SetLocalPosition(glm::vec3(0.0f));
    engine::TransformTweens::LocalMove(*body, glm::vec3(0.0f, m_coinItem.Hight, 0.0f), lifetime)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(destroyCoin);
}

const engine::FieldTable<CoinController::CoinItem>& CoinController::CoinItem::Fields()
{
    static const auto table = engine::FieldTable<CoinItem>{}
                                  .Add("CoinsCount", &CoinItem::CoinsCount)
                                  .Add("LifetimeOfEffects", &CoinItem::LifetimeOfEffects)
                                  .Add("Hight", &CoinItem::Hight);
    return table;
}

const engine::FieldTable<CoinController>& CoinController::Fields()
{
    static const auto table = engine::FieldTable<CoinController>{}
                                  .Add("m_coinItem", &CoinController::m_coinItem)
                                  .Add("m_pickupParticleSystemPrefab", &CoinController::m_pickupParticleSystemPrefab)
                                  .Add("m_vulueCoin", &CoinController::m_vulueCoin)
                                  .Add("m_bodyTextVulueText", &CoinController::m_bodyTextVulueText)
                                  .Add("m_coinsParent", &CoinController::m_coinsParent);
    return table;
}

} // namespace Game
