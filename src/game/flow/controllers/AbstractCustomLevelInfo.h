#pragma once

#include "game/flow/levels/CatalogueLevel.h"
#include "game/flow/levels/LevelInfo.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/serialization/FieldTable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class DiContainer;
class Scene;
enum class LoadSceneMode;
} // namespace engine
namespace Orvex::Core::Ads {
class IAds;
}
namespace Orvex::Core::UI {
class UIManager;
}
namespace Orvex::GameCore {
class GameCoreConfig;
class ILevelResult;
class SessionArgs;
namespace Main {
class DataModel;
}
} // namespace Orvex::GameCore
namespace Modules::Core::Modules::Scripts::Model::User {
class User;
}
namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}
namespace Game::UI {
class GamePanel;
}

namespace Game {

class CameraStatesManager;
class DummyManager;
class GameConfig;
class PersonBase;
class PersonConfig;
class Player;

// Base of the game's level controllers: the behaviour that runs one sub-level between the
// loader's initialise and de-initialise. It loads the lighting scene, hooks the player and the
// camera states to the level, opens the curtain, offers slow motion and turns the outcome into
// a report to the main loop.
class AbstractCustomLevelInfo : public Orvex::GameCore::LevelInfo<> {
public:
    enum class GameState { nothing = 0, win = 1, loss = 2 };

    using User = ::Modules::Core::Modules::Scripts::Model::User::User;
    using GameDataModel = ::Modules::Core::Modules::Scripts::Model::GameData::GameDataModel;
    using LevelConfig = Orvex::GameCore::CatalogueLevel;

    // The lighting scene every level of the main game plays in.
    static constexpr const char* s_sceneForest = "Scene_Forest";
    // The scene made active again when the lighting scene goes.
    static constexpr const char* GameSceneName = "GameScene";

    void Inject(engine::Injector& injector) override;

    void Initialize(Orvex::GameCore::LevelConfig* config) override;
    void DeInitialize() override;

    // What the shots frame besides the player, the first enemy first.
    const std::vector<engine::Ref<engine::Transform>>& FollowSecondCameraTransforms() const { return m_followSecondCameraTransforms; }
    // Moves once from nothing to the outcome; the camera states watch it.
    const engine::ReadOnlyReactiveProperty<GameState>& IsGameState() const { return m_isGameState; }
    const engine::Ref<Game::Player>& Player() const { return m_player; }
    bool IsWin() const { return m_isWin; }
    const LevelConfig* CurrentLevelConfig() const { return m_currentLevelConfig; }
    const std::string& EnvironmentSceneName() const { return m_environmentSceneName; }

    // Tweens the time scale, and the physics step with it, so physics keeps its steps per game
    // second. A running one is killed first.
    void SetTimeScale(float endValue, float duration, engine::Ease ease, std::function<void()> eventComplete = {});
    // The same, eased along an authored curve.
    void SetTimeScale(float endValue, float duration, const engine::AnimationCurve& curve, std::function<void()> eventComplete = {});
    // Camera "result", then after `delayToShow` seconds the session's win flag and the report.
    void AcceptResult(bool isWin, float delayToShow);
    // The curtain opens or closes; `onComplete` runs 1.0 s later.
    void SetTransactPanelOpen(bool isOpen, std::function<void()> onComplete = {});

    static const engine::FieldTable<AbstractCustomLevelInfo>& Fields();

protected:
    AbstractCustomLevelInfo() = default;

    virtual void InitCurrentLevelConfig();
    virtual std::string GetLightningEnvironmentSceneName() const { return s_sceneForest; }
    // Places the fighters; runs once the lighting scene load is asked for, before any signal
    // subscription.
    virtual void PreInitialize() = 0;
    virtual void OnPersonKilled(PersonBase* personBase) = 0;
    virtual void ApplyLevelResult(bool isWin);
    virtual void OnPush(int empty) = 0;
    virtual void OnSessionArgsFill(Orvex::GameCore::SessionArgs& session);
    virtual void OnPlayerInited(Game::Player& player);
    virtual void OnContinueBtnClicked();

    void TryShowBanner();
    // False when a service the fight needs is not bound (a scene without the fight stage): the
    // level then stays still.
    bool HasStage() const { return m_missingServices.empty(); }
    template <class T>
    void RequireStage(engine::Injector& injector, T*& field, const char* name)
    {
        if (!injector.GetOptional(field)) m_missingServices.emplace_back(name);
    }
    // The fight HUD when it is loaded, and whether it is on screen.
    virtual Game::UI::GamePanel* GetGamePanel() const;
    virtual bool IsGamePanelShown() const;
    // True while sub-levels of the level are left after this one.
    bool HasSubLevelsLeft() const;

    Game::Player& GetPlayer() const;
    Game::DummyManager* GetDummyManager() const { return m_dummyManager; }
    Game::PersonConfig& GetPersonConfig() const { return *m_personConfig; }
    Game::GameConfig& GetGameConfig() const { return *m_gameConfig; }
    GameDataModel& GetGameDataModel() const { return *m_gameDataModel; }
    User& GetUser() const { return *m_user; }
    Orvex::Core::UI::UIManager* GetUIManager() const { return m_uiManager; }
    engine::SignalBus& GetSignalBus() const { return *m_signalBus; }
    engine::DiContainer* GetDiContainer() const { return m_diContainer; }
    Orvex::GameCore::ILevelResult& LevelResult() const { return *m_levelResult; }
    Orvex::GameCore::Main::DataModel& GetGameCoreDataModel() const { return *m_gameCoreDataModel; }

    engine::Ref<engine::Transform> m_playerSpawnPoint;
    engine::Ref<engine::Transform> m_playerEndPoint;
    float m_forwardRawSpeed = 3.0f;
    engine::Ref<CameraStatesManager> m_cameraStatesManager;
    std::string m_environmentSceneName;
    std::vector<engine::Ref<engine::Transform>> m_followSecondCameraTransforms;
    bool m_hasResult = false;
    engine::ReactiveProperty<GameState> m_isGameState{GameState::nothing};
    const LevelConfig* m_currentLevelConfig = nullptr;
    float m_fixedDeltaTime = 0.0f;
    engine::Tween m_timeScaleTween;
    // The lighting scene's name once it is loaded; empty while none is.
    std::string m_loadedScene;
    bool m_isWin = false;

    engine::Ref<Game::Player> m_player;

private:
    void InitPlayer();
    void LoadEnvironmentScene();
    void OnEnvironmentSceneLoaded(engine::Scene& scene);
    void UnloadEnvironmentScene();
    void TryDisableTween();
    // A new time-scale tween, the running one killed first; the caller sets its ease.
    engine::Tween& StartTimeScaleTween(float endValue, float duration, std::function<void()> eventComplete);
    void SubscribeSignals();
    void UnsubscribeSignals();
    // Puts back the time scale and physics step found at initialise.
    void RestoreTimeScale();

    Game::DummyManager* m_dummyManager = nullptr;
    Game::PersonConfig* m_personConfig = nullptr;
    Orvex::GameCore::GameCoreConfig* m_gameCoreConfig = nullptr;
    Orvex::Core::UI::UIManager* m_uiManager = nullptr;
    engine::SignalBus* m_signalBus = nullptr;
    GameDataModel* m_gameDataModel = nullptr;
    Game::GameConfig* m_gameConfig = nullptr;
    User* m_user = nullptr;
    Orvex::GameCore::Main::DataModel* m_gameCoreDataModel = nullptr;
    Orvex::GameCore::ILevelResult* m_levelResult = nullptr;
    Orvex::Core::Ads::IAds* m_ads = nullptr;
    engine::DiContainer* m_diContainer = nullptr;
    std::vector<std::string> m_missingServices;

    engine::SignalBus::Subscription m_personKilledSubscription;
    engine::SignalBus::Subscription m_sessionArgsSubscription;
    engine::SignalBus::Subscription m_pushSubscription;
    engine::Connection m_sceneLoadedConnection;
    engine::Connection m_playerInitedConnection;
    engine::Connection m_continueConnection;
    engine::Tween m_transactDelay;
    engine::RoutineHandle m_acceptResultRoutine;
};

} // namespace Game
