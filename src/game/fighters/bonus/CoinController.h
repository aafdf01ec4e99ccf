#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

namespace engine {
class ParticleSystem;
class Text;
class Transform;
}

namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}

namespace Game {

// A coin of the bonus level: the player's fighter picks it up by touching it; it shows the
// amount rising and fading, then goes.
class CoinController : public engine::Behaviour {
public:
    struct CoinItem {
        int CoinsCount = 0;
        // Seconds of the pick-up text animation.
        float LifetimeOfEffects = 0.0f;
        // How far the text rises.
        float Hight = 0.0f;

        static const engine::FieldTable<CoinItem>& Fields();
    };

    void Inject(engine::Injector& injector) override;

    const CoinItem& Item() const { return m_coinItem; }
    bool IsCollected() const { return m_isCollected; }

    static const engine::FieldTable<CoinController>& Fields();

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Collect();
    void PlayPickupEffect();
    void ShowAmount();

    CoinItem m_coinItem;
    // An inactive effect that is copied where the coin is picked up.
    engine::Ref<engine::ParticleSystem> m_pickupParticleSystemPrefab;
    engine::Ref<engine::Text> m_vulueCoin;
    engine::Ref<engine::Transform> m_bodyTextVulueText;
    engine::Ref<engine::SceneObject> m_coinsParent;
    // Every touching part reports, and the trigger stays on while the text rises: one pick-up.
    bool m_isCollected = false;
    Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* m_gameData = nullptr;
};

} // namespace Game
