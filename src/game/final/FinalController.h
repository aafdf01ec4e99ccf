#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/serialization/FieldTable.h"

#include <vector>

namespace engine {
class DiContainer;
class Template;
}

namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}

namespace Orvex::Core::UI {
class UIManager;
}

namespace Game {

class CatapultController;
class FinalTargetController;
class FinalTargetPart;
class FinalTargetsConfig;
class GameConfig;
class Player;

// The final stage of a catapult level: prepares the current target (its progress is kept from
// level to level), seats the player, turns the chosen power into parts to break, follows the
// throw to a hit or a miss and reports the end.
class FinalController : public engine::Behaviour {
public:
    engine::Event<> EventCatapultShowFinished;
    engine::Event<> EventPlayerSitFinished;
    // True after a hit and its finish delays, false when the throw missed.
    engine::Event<bool> EventFinalFinished;

    engine::Transform* CatapultTransform() const;
    // Where the target is created; the camera states frame it.
    engine::Transform* TargetTransform() const { return m_finalTargetAnchor.Get(); }
    // Coins of the destroyed target parts; 0 without a target.
    double SoftMoneyProfit() const;
    const std::vector<engine::Ref<FinalTargetPart>>& DestroyableFinalTargetParts() const { return m_destroyableFinalTargetParts; }
    FinalTargetController* TargetController() const;

    // isActive: this level's target is prepared.
    void Init(bool isActive);
    void ShowCatapult();
    void ShowFinalTarget();
    void SetPlayer(Player& player, bool withAnimation);
    void ThrowPerson(float powerRatio);
    void Reinit();
    virtual void Dispose();

    static const engine::FieldTable<FinalController>& Fields();

private:
    engine::Ref<CatapultController> m_catapultController;
    engine::Ref<engine::Transform> m_finalLoseAnchor;
    engine::Ref<engine::Transform> m_finalTargetAnchor;
    engine::Ref<FinalTargetController> m_finalTargetController;
    engine::Ref<Player> m_player;
    // Held by the asset store once loaded.
    const engine::Template* m_finalTargetPrefab = nullptr;
    std::vector<engine::Ref<FinalTargetPart>> m_destroyableFinalTargetParts;

    Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* m_gameDataModel = nullptr;
    FinalTargetsConfig* m_finalTargetsConfig = nullptr;
    engine::DiContainer* m_container = nullptr;
    Orvex::Core::UI::UIManager* m_uiManager = nullptr;
    GameConfig* m_gameConfig = nullptr;
};

} // namespace Game
