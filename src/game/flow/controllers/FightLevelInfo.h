#pragma once

#include "game/flow/controllers/AbstractCustomLevelInfo.h"
#include "game/flow/controllers/LevelWeaponSetItem.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reactive/ReactiveProperty.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Orvex::GameCore {
class BaseGameState;
class IGameState;
class StateManagerProxy;
} // namespace Orvex::GameCore

namespace Game {

class CamerasManager;
class DamagingObjectsSilhouetteBounds;
class Enemy;
class SilhouetteCamerasManager;
class WeaponSetShopItemConfig;

// Base of the controllers of fight sub-levels: places the player and the enemies (flat or on
// two tilted platforms), moves them to their fight positions, lets each enemy pose in turn and
// then the player pick a weapon set and pose; from the start button on it runs the fighters at
// each other, slows the game for the strike and decides the outcome from the deaths.
class FightLevelInfo : public AbstractCustomLevelInfo {
public:
    using LevelWeaponSetItem = Game::LevelWeaponSetItem;
    using Persons = std::vector<engine::Ref<PersonBase>>;

    void Inject(engine::Injector& injector) override;

    void Initialize(Orvex::GameCore::LevelConfig* config) override;
    void DeInitialize() override;

    // From the strike until the outcome: weapons break each other only then.
    bool IsFightState() const { return m_isFightState; }
    // Every enemy of the level, found among its children on the first read when none is set.
    const std::vector<engine::Ref<Enemy>>& Enemies();
    const std::vector<engine::Ref<Enemy>>& Enemies() const { return m_enemies; }
    // Enemies not yet killed.
    const std::vector<engine::Ref<Enemy>>& ActiveEnemies() const { return m_activeEnemies; }
    bool HasPlatforms() const { return m_playerPlatform && m_enemyPlatform; }
    // The enemy being posed while the enemies take their poses.
    const engine::ReadOnlyReactiveProperty<int>& SelectViewEnemyIndex() const { return m_selectViewEnemyIndex; }
    // Set on platform levels only.
    engine::Transform* PlayerPlatform() const { return m_playerPlatform.Get(); }
    // The sub-level's weapon-set offers, as authored.
    std::vector<LevelWeaponSetItem>& LevelWeaponSetItems() { return m_levelWeaponSetItems; }
    bool IsTargetPos() const { return m_isTargetPos; }
    void SetIsTargetPos(bool value) { m_isTargetPos = value; }

    static const engine::FieldTable<FightLevelInfo>& Fields();

protected:
    FightLevelInfo() = default;

    void PreInitialize() override;
    void OnPersonKilled(PersonBase* personBase) override;
    void OnPush(int empty) override;
    void OnSessionArgsFill(Orvex::GameCore::SessionArgs& session) override;
    void OnPlayerInited(Game::Player& player) override;

    virtual void CheckCurrentAnimatorState();
    virtual void CheckMainMenu();
    virtual void SetupUIStats();
    // Finishes the fight; `persons` are the winners. Every call after the first outcome is ignored.
    virtual void ShowLevelResult(bool isWin, float delay1, float delay2, Persons persons) = 0;
    virtual void OnSwitchToEnemyPoseGamePanelShow(const std::string& uiPanelId);
    virtual void SwitchToEnemyPoseState();
    virtual void SwitchToPlayerPoseState();
    virtual void OnUserPoseGamePanelShow(const std::string& uiPanelId);
    virtual void SetupGamePanel();
    virtual void OnWeaponSetSelected(const WeaponSetShopItemConfig& weaponSetShopItemConfig);

    void Update() override;

    Orvex::GameCore::StateManagerProxy* GetStateManagerProxy() const { return m_stateManagerProxy; }
    Persons ActiveEnemyPersons() const;

    glm::vec3 m_personMenuPosition{0.0f};
    float m_personRepositionSpeed = 1.0f;
    engine::Ref<engine::Transform> m_enemyEndPoint;
    engine::Ref<engine::Transform> m_playerPlatform;
    engine::Ref<engine::Transform> m_enemyPlatform;
    float m_platformAngle = 0.0f;
    float m_platformStayPointDirection = 0.0f;
    std::vector<LevelWeaponSetItem> m_levelWeaponSetItems;
    std::vector<engine::Ref<Enemy>> m_enemies;
    std::vector<engine::Ref<Enemy>> m_activeEnemies;
    // The active list is taken from the enemies once per life of the level.
    bool m_hasActiveEnemies = false;
    bool m_isInited = false;
    bool m_isRunPose = false;
    bool m_isTargetPos = false;
    std::vector<engine::Ref<DamagingObjectsSilhouetteBounds>> m_damagingObjectsSilhouetteBounds;
    glm::vec3 m_targetPlayerMenuPosition{0.0f};
    glm::vec3 m_targetEnemyMenuLocalPosition{0.0f};
    engine::RoutineHandle m_runPoseCoroutine;
    engine::RoutineHandle m_transitionSublevelsDurationCoroutine;
    engine::ReactiveProperty<int> m_selectViewEnemyIndex{0};
    bool m_isFightState = false;

private:
    void SetPersonsToPlatform(engine::Transform& platform, const engine::Transform& endPoint, const Persons& persons);
    void PlaceAtMenuPositions();
    void SetupDamagingObjects();
    void OnSubLevelStart(Orvex::GameCore::BaseGameState& state);
    static engine::Routine CheckPrevSublevelIndex(engine::Ref<FightLevelInfo> self);
    void StartRepositionAfterTransition();
    void StartRersonsReposition();
    void RepositionStep();
    void OnEnemyPoseChanged();
    void RunStep();
    void ApproachStep();
    void OnEnemyArrived(Enemy& enemy);
    void OnPlayerArrived();
    // The preview cameras of the enemies and hazards; none without the game cameras.
    SilhouetteCamerasManager* Silhouettes() const;
    std::function<void()> Guarded(void (FightLevelInfo::*step)());

    Orvex::GameCore::IGameState* m_metaGameState = nullptr;
    Orvex::GameCore::StateManagerProxy* m_stateManagerProxy = nullptr;
    CamerasManager* m_camerasManager = nullptr;

    // Zero while not subscribed to the sub-level start.
    std::uint64_t m_subLevelStartHandler = 0;
    engine::Connection m_panelShowConnection;
    engine::Connection m_weaponSetSelectedConnection;
    // What one press of the start button keeps for its steps.
    float m_runAnimMinDistanceSqr = 0.0f;
    std::vector<glm::vec3> m_playerMovePoints;
    std::vector<glm::vec3> m_enemyMovePoints;
};

} // namespace Game
