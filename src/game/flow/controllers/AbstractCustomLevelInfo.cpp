/*
 * Runs the shared life of a fight level: it collects its services, sets up the player, cameras,
 * lighting scene and signals, and reports the result to the main loop. Inject comes first, then
 * Initialize, and DeInitialize undoes what Initialize started. A result goes from AcceptResult
 * through a delay to ApplyLevelResult, which reports a loss or a finished level at once and
 * otherwise waits for the continue button. Slow motion changes the engine's global time, so the
 * level remembers the normal fixed step and puts it back when it ends.
 */
#include "game/flow/controllers/AbstractCustomLevelInfo.h"

#include "game/cameras/CameraStatesManager.h"
#include "game/fighters/Player.h"
#include "game/fighters/movement/PersonConfig.h"
#include "game/fighters/posing/DummyManager.h"
#include "game/flow/ILevelResult.h"
#include "game/flow/config/GameConfig.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/installers/FightSignals.h"
#include "game/flow/levels/LevelsConfig.h"
#include "game/flow/session/MainDataModel.h"
#include "game/flow/session/SessionArgs.h"
#include "game/ui/GamePanel.h"
#include "game/ui/TransactPanel.h"

#include "features/results/ResultTitleWidgetData.h"

#include "framework/ui/GameUIPanels.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/CoroutineUtility.h"
#include "modules/model/user/User.h"
#include "services/ads/IAds.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/assets/RefCodec.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>

namespace Game {

namespace {

// A fixed wait between asking the transition panel to change and running the follow-up. Nothing
// here listens for the panel's own end, so a longer closing animation would need a larger value.
constexpr float TransactDelay = 1.0f;

engine::Time& EngineTime()
{
    return engine::Engine::Current().Time();
}

// An empty text counts as blank too, because all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

// Services requested through RequireStage are needed for the level to run, and the text passed
// with each one is what Initialize can print when it is not bound.
void AbstractCustomLevelInfo::Inject(engine::Injector& injector)
{
    Game::Player* player = nullptr;
    RequireStage(injector, player, "Player");
    m_player = player;
    RequireStage(injector, m_dummyManager, "DummyManager");
    RequireStage(injector, m_personConfig, "PersonConfig");
    RequireStage(injector, m_uiManager, "UIManager");
    RequireStage(injector, m_signalBus, "SignalBus");
    RequireStage(injector, m_gameDataModel, "GameDataModel");
    RequireStage(injector, m_gameConfig, "GameConfig");
    RequireStage(injector, m_user, "User");
    RequireStage(injector, m_gameCoreDataModel, "GameCoreDataModel");
    RequireStage(injector, m_levelResult, "LevelResult");
    // These two may stay null. InitCurrentLevelConfig and TryShowBanner check for that, and new
    // uses must do the same.
    injector.GetOptional(m_gameCoreConfig);
    injector.GetOptional(m_ads);
    m_diContainer = &injector.Container();
}

// Dereferences without a check, so call it only once HasStage() has been confirmed and while the
// player exists. DeInitialize tests m_player itself for that reason.
Game::Player& AbstractCustomLevelInfo::GetPlayer() const
{
    return *m_player.Get();
}

void AbstractCustomLevelInfo::Initialize(Orvex::GameCore::LevelConfig* config)
{
    LevelInfo<>::Initialize(config);
    // Leaving here means nothing was subscribed, loaded or connected. DeInitialize makes the same
    // test and then runs only the base teardown.
    if (!HasStage()) {
        engine::Log::Warning("{}: no {} is bound, so the level stays still", GetSceneObject().Name(), fmt::join(m_missingServices, ", "));
        return;
    }
    // The debug console's game pages are not built, so a debug build adds none.
    LoadEnvironmentScene();
    // Runs before any signal can arrive and before the data model points at this level, so work
    // done in it must not count on either.
    PreInitialize();
    SubscribeSignals();
    m_gameDataModel->AbstractCustomLevelInfo = this;
    InitCurrentLevelConfig();
    // Taken while time should still run at normal speed. Each slow-motion step is calculated from
    // this number, so a step that was already scaled would distort the whole level.
    m_fixedDeltaTime = EngineTime().FixedStep();
    m_hasResult = false;
    GetPlayer().SetDummyManager(m_dummyManager);
    m_personConfig->SetForwardRawSpeed(m_forwardRawSpeed);
    InitPlayer();
    if (m_cameraStatesManager) m_cameraStatesManager->Init(this);
    else engine::Log::Error("{}: m_cameraStatesManager is not set", GetSceneObject().Name());
    SetTransactPanelOpen(true);
    TryShowBanner();
}

void AbstractCustomLevelInfo::DeInitialize()
{
    if (!HasStage()) {
        LevelInfo<>::DeInitialize();
        return;
    }
    // Signals go first so that none reaches a half-dismantled level. The tween must be stopped
    // before the time scale is restored, or its next update would overwrite the restored values.
    // The routine, the delay and the connections hold callbacks that capture this object, so they
    // must not outlive it.
    UnsubscribeSignals();
    TryDisableTween();
    RestoreTimeScale();
    StopRoutine(m_acceptResultRoutine);
    m_transactDelay.Kill();
    m_continueConnection.Release();
    m_playerInitedConnection.Release();
    m_dummyManager->DeInit();
    if (m_player) m_player->DeInit();
    UnloadEnvironmentScene();
    m_gameDataModel->AbstractCustomLevelInfo = nullptr;
    LevelInfo<>::DeInitialize();
}

void AbstractCustomLevelInfo::SubscribeSignals()
{
    m_personKilledSubscription = m_signalBus->Subscribe<FightSignals::PersonKilledPayload>(
        FightSignals::PersonKilled, [this](PersonBase* killed) { OnPersonKilled(killed); });
    m_sessionArgsSubscription = m_signalBus->Subscribe<std::shared_ptr<Orvex::GameCore::SessionArgs>>(
        [this](const std::shared_ptr<Orvex::GameCore::SessionArgs>& session) {
            // The payload is a shared pointer that may be null, while the handler takes a
            // reference.
            if (session) OnSessionArgsFill(*session);
        });
    m_pushSubscription = m_signalBus->Subscribe<int>(FightSignals::OnPush, [this](int empty) { OnPush(empty); });
}

void AbstractCustomLevelInfo::UnsubscribeSignals()
{
    // The tokens are cleared afterwards so that they no longer refer to subscriptions that have
    // ended.
    m_signalBus->TryUnsubscribe(m_personKilledSubscription);
    m_signalBus->TryUnsubscribe(m_sessionArgsSubscription);
    m_signalBus->TryUnsubscribe(m_pushSubscription);
    m_personKilledSubscription = {};
    m_sessionArgsSubscription = {};
    m_pushSubscription = {};
}

void AbstractCustomLevelInfo::InitCurrentLevelConfig()
{
    Orvex::GameCore::LevelsConfig* levels = m_gameCoreConfig ? m_gameCoreConfig->GetLevelsConfig() : nullptr;
    // Without a levels config the current level stays null. HasSubLevelsLeft then answers false,
    // and a win is reported straight away with no continue button.
    if (!levels) {
        m_currentLevelConfig = nullptr;
        return;
    }
    // The level start drew the level already; peeking keeps a repeat policy from drawing again.
    const int levelIndex = m_user->Data().CurrentLevelIndex.Value();
    m_currentLevelConfig = levels->PeekLevelConfig(levelIndex);
    // Drawing is the fallback, used only when peeking finds no level for this index.
    if (!m_currentLevelConfig) m_currentLevelConfig = levels->GetLevelConfig(levelIndex);
}

void AbstractCustomLevelInfo::InitPlayer()
{
    GetPlayer().Init(m_playerEndPoint.Get());
    m_playerInitedConnection = GetPlayer().EventPlayerInited.Connect([this](Game::Player& player) { OnPlayerInited(player); });
}

void AbstractCustomLevelInfo::OnPlayerInited(Game::Player&)
{
    // Makes the handler one-shot: if the player raises the event again, this level no longer
    // reacts.
    m_playerInitedConnection.Release();
}

void AbstractCustomLevelInfo::LoadEnvironmentScene()
{
    m_environmentSceneName = GetLightningEnvironmentSceneName();
    if (IsBlank(m_environmentSceneName)) return;
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    // Connected before the load is requested, so the event cannot slip by in between. If the
    // request is refused, the connection is dropped again.
    m_sceneLoadedConnection = scenes.SceneLoaded.Connect([this](engine::Scene& scene, engine::LoadSceneMode) { OnEnvironmentSceneLoaded(scene); });
    // A missing scene is logged by the scene manager; the level plays on without its lighting.
    if (!scenes.LoadSceneAsync(m_environmentSceneName, engine::LoadSceneMode::Additive)) m_sceneLoadedConnection.Release();
}

void AbstractCustomLevelInfo::OnEnvironmentSceneLoaded(engine::Scene& scene)
{
    // The event fires for other scenes as well, so the name decides. m_loadedScene is set only
    // here, which tells UnloadEnvironmentScene that there is really something to unload.
    if (scene.Name() != m_environmentSceneName) return;
    m_sceneLoadedConnection.Release();
    m_loadedScene = scene.Name();
    engine::Engine::Current().Scenes().SetActiveScene(scene);
}

void AbstractCustomLevelInfo::UnloadEnvironmentScene()
{
    m_sceneLoadedConnection.Release();
    if (m_loadedScene.empty()) return;
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    // The game scene becomes active again first, so the scene being unloaded is not the active
    // one.
    if (engine::Scene* gameScene = scenes.GetSceneByName(GameSceneName)) scenes.SetActiveScene(*gameScene);
    if (engine::Scene* loaded = scenes.GetSceneByName(m_loadedScene)) scenes.UnloadSceneAsync(*loaded);
    m_loadedScene.clear();
}

// Both overloads start the same tween and differ only in how it is eased.
void AbstractCustomLevelInfo::SetTimeScale(float endValue, float duration, engine::Ease ease, std::function<void()> eventComplete)
{
    StartTimeScaleTween(endValue, duration, std::move(eventComplete)).SetEase(ease);
}

void AbstractCustomLevelInfo::SetTimeScale(float endValue, float duration, const engine::AnimationCurve& curve, std::function<void()> eventComplete)
{
    StartTimeScaleTween(endValue, duration, std::move(eventComplete)).SetEase(curve);
}

engine::Tween& AbstractCustomLevelInfo::StartTimeScaleTween(float endValue, float duration, std::function<void()> eventComplete)
{
    // Stops a running tween first, since two of them would write the same global time scale in
    // turn.
    TryDisableTween();
    // Copied to a local so that the setter captures the number and not this object.
    const float fixedDeltaTime = m_fixedDeltaTime;
    m_timeScaleTween = engine::Tweens::To<float>(
        [] { return EngineTime().TimeScale(); },
        [fixedDeltaTime](const float& scale) {
            EngineTime().SetTimeScale(scale);
            // Scaling the fixed step along with time keeps the number of physics steps per real
            // second steady. With a base of 0.02 and a scale of 0.3 the step is 0.006, which at
            // that speed still passes every 0.02 real seconds. Multiplying the base, not the
            // current step, keeps repeated updates from compounding.
            EngineTime().SetFixedStep(fixedDeltaTime * scale);
        },
        endValue, duration)
                           .SetTarget(static_cast<const engine::Object*>(this));
    if (eventComplete) m_timeScaleTween.OnComplete(std::move(eventComplete));
    return m_timeScaleTween;
}

void AbstractCustomLevelInfo::TryDisableTween()
{
    m_timeScaleTween.Kill();
    m_timeScaleTween = {};
}

void AbstractCustomLevelInfo::RestoreTimeScale()
{
    // A level torn down in slow motion must not hand its scaled step to the next level, which
    // would take it as its base.
    if (m_fixedDeltaTime <= 0.0f) return;
    EngineTime().SetTimeScale(1.0f);
    EngineTime().SetFixedStep(m_fixedDeltaTime);
}

void AbstractCustomLevelInfo::AcceptResult(bool isWin, float delayToShow)
{
    if (m_cameraStatesManager) m_cameraStatesManager->SetAnimatorTrigger("result");
    // A new result replaces one that is still waiting, so only the latest call gets applied.
    StopRoutine(m_acceptResultRoutine);
    m_acceptResultRoutine = StartRoutine(DevTools::Common::CoroutineUtility::CallActionDelayCoroutine(delayToShow, [this, isWin] {
        // The session is marked before the result is reported, because StateManagerProxy raises
        // its events synchronously and listeners may read the session right then. There may be no
        // session, hence the test.
        if (const auto& session = m_gameCoreDataModel->LastSessionData()) session->IsWin = isWin;
        ApplyLevelResult(isWin);
    }));
}

bool AbstractCustomLevelInfo::HasSubLevelsLeft() const
{
    if (!m_currentLevelConfig) return false;
    // The size is cast before subtracting, so an empty list gives -1 and not a huge unsigned
    // number. With three sub-levels the last index is 2: at sub-level 0 or 1 some are left, at 2
    // none.
    const int lastIndex = static_cast<int>(m_currentLevelConfig->SubLevels.size()) - 1;
    return lastIndex > m_user->Data().CurrentSubLevel.Value();
}

Game::UI::GamePanel* AbstractCustomLevelInfo::GetGamePanel() const
{
    return m_uiManager->TryGetPanel<Game::UI::GamePanel>(Game::UIPanels::GamePanel);
}

bool AbstractCustomLevelInfo::IsGamePanelShown() const
{
    return GetGamePanel() && m_uiManager->IsShow(Game::UIPanels::GamePanel);
}

void AbstractCustomLevelInfo::ApplyLevelResult(bool isWin)
{
    if (!isWin) {
        m_levelResult->OnLevelFail();
        return;
    }
    // A won sub-level and a won level both end in OnLevelComplete; the difference is whether the
    // continue button and the closing transition come first.
    if (!HasSubLevelsLeft()) {
        m_levelResult->OnLevelComplete();
        return;
    }
    if (!IsGamePanelShown()) {
        // Nobody could press a continue button that is not there.
        engine::Log::Warning("{}: the fight HUD is not shown; the next sub-level follows without the continue button",
            GetSceneObject().Name());
        OnContinueBtnClicked();
        return;
    }
    Game::UI::GamePanel* panel = GetGamePanel();
    m_continueConnection = panel->EventContinueBtnClicked.Connect([this] { OnContinueBtnClicked(); });
    panel->ShowContinueButton();
}

void AbstractCustomLevelInfo::OnContinueBtnClicked()
{
    // Released first, so a second press during the transition cannot report the level complete
    // twice.
    m_continueConnection.Release();
    // The panel is looked up again and may be missing, since ApplyLevelResult also calls this when
    // the HUD is not shown.
    if (Game::UI::GamePanel* panel = GetGamePanel()) panel->HideContinueButton();
    SetTransactPanelOpen(false, [this] { m_levelResult->OnLevelComplete(); });
}

void AbstractCustomLevelInfo::SetTransactPanelOpen(bool isOpen, std::function<void()> onComplete)
{
    m_uiManager->UpdatePanel(Game::UIPanels::TransactPanel, std::make_shared<Game::UI::TransactData>(isOpen));
    // Without a callback the panel is only updated, and a delay already running is left alone.
    if (!onComplete) return;
    // The handle is kept so that DeInitialize can stop the callback if the level goes away during
    // the wait.
    m_transactDelay = engine::Tweens::NewSequence().AppendInterval(TransactDelay).AppendCallback(std::move(onComplete));
}

void AbstractCustomLevelInfo::TryShowBanner()
{
    if (!m_ads) return;
    // Level indexes start at 0, so the banner stays hidden on the first level and shows from index
    // 1 on.
    if (m_user->Data().CurrentLevelIndex.Value() < 1) m_ads->HideBanner();
    else m_ads->DisplayBanner();
}

void AbstractCustomLevelInfo::OnSessionArgsFill(Orvex::GameCore::SessionArgs& session)
{
    // Uses the level's own m_isWin, not the argument given to AcceptResult, so the member has to
    // be set before the session signal is sent.
    session.GetOrCreateWidgetArgs<Orvex::ResultScreen::ResultTitleWidgetData>()->IsWin = m_isWin;
}

const engine::FieldTable<AbstractCustomLevelInfo>& AbstractCustomLevelInfo::Fields()
{
    // m_environmentSceneName is authored through this table but also written at run time:
    // LoadEnvironmentScene stores the name it actually uses there.
    static const auto table = engine::FieldTable<AbstractCustomLevelInfo>{}
                                  .Add("m_playerSpawnPoint", &AbstractCustomLevelInfo::m_playerSpawnPoint)
                                  .Add("m_playerEndPoint", &AbstractCustomLevelInfo::m_playerEndPoint)
                                  .Add("m_forwardRawSpeed", &AbstractCustomLevelInfo::m_forwardRawSpeed)
                                  .Add("m_cameraStatesManager", &AbstractCustomLevelInfo::m_cameraStatesManager)
                                  .Add("m_environmentSceneName", &AbstractCustomLevelInfo::m_environmentSceneName)
                                  .Add("m_followSecondCameraTransforms", &AbstractCustomLevelInfo::m_followSecondCameraTransforms);
    return table;
}

} // namespace Game
