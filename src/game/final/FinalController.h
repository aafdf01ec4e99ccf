#pragma once

#include "game/final/FinalTargetsConfig.h"

#include "engine/assets/AssetHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/serialization/FieldTable.h"

#include <vector>

namespace engine {
class DiContainer;
class Template;
}

namespace Game::UI {
class GamePanel;
}

namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}

namespace Game {

class CatapultController;
class CustomLevelInfo;
class FinalTargetController;
class FinalTargetPart;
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

    void Inject(engine::Injector& injector) override;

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

protected:
    void OnDestroy() override;

private:
    void InitFinalTarget();
    void ReleaseFinalTargetLoad();
    void OnFinalTargetLoaded();
    void CreateFinalTarget();
    static engine::Routine ShowFinalTargetWhenCreated(engine::Ref<FinalController> self);
    void OnCatapultShowFinished();
    void OnPlayerSitFinished();
    void OnCatapultThrowFinished();
    // Parts of the target to break with a band of `destroyPartsCount`, the last standing first.
    void ChooseDestroyableParts(int destroyPartsCount);
    void OnPersonCollisioned();
    void OnPlayerLosed();
    void BreakChosenParts();
    void FinishAfterSlowMotion();
    void ShowAnnouncer(FinalTargetsConfig::AnnouncerName announcerName, bool showTwoAnnouncer);
    void ReleaseThrowSubscriptions();
    void SetCameraTrigger(const char* triggerName) const;
    CustomLevelInfo* Level() const;
    UI::GamePanel* ShownGamePanel() const;
    void SaveGameData() const;

    engine::Ref<CatapultController> m_catapultController;
    engine::Ref<engine::Transform> m_finalLoseAnchor;
    engine::Ref<engine::Transform> m_finalTargetAnchor;
    engine::Ref<FinalTargetController> m_finalTargetController;
    engine::Ref<Player> m_player;
    // Held by the asset store once loaded.
    const engine::Template* m_finalTargetPrefab = nullptr;
    std::vector<engine::Ref<FinalTargetPart>> m_destroyableFinalTargetParts;

    // The target template's load, released with the stage.
    engine::AssetHandle<engine::Asset> m_finalTargetLoad;
    engine::Connection m_finalTargetLoadConnection;
    engine::Connection m_catapultShowConnection;
    engine::Connection m_catapultSitConnection;
    engine::Connection m_catapultThrowConnection;
    engine::Connection m_playerLosedConnection;
    engine::Connection m_personCollisionedConnection;
    engine::RoutineHandle m_showTargetRoutine;
    engine::RoutineHandle m_slowMotionRoutine;
    engine::RoutineHandle m_finishRoutine;
    engine::RoutineHandle m_announcerRoutine;
    engine::RoutineHandle m_completedAnnouncerRoutine;

    Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* m_gameDataModel = nullptr;
    FinalTargetsConfig* m_finalTargetsConfig = nullptr;
    engine::DiContainer* m_container = nullptr;
    GameConfig* m_gameConfig = nullptr;
};

} // namespace Game
