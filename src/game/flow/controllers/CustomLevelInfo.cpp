/*
 * Carries a fight sub-level from its outcome to its report, with a catapult stage in between when
 * a won fight closes the level. ShowLevelResult fixes the outcome, waits, and lets
 * FinishCelebration run a completion that either accepts the result or enters the final stage.
 * From there events lead on: the player sits, the power signal arrives, the throw ends, and the
 * level is completed or a defeat panel offers another throw. These connections are one-shot and
 * are renewed for a retry. Inject, Initialize and OnSessionArgsFill run the FightLevelInfo version
 * first, DeInitialize runs it last.
 */
#include "game/flow/controllers/CustomLevelInfo.h"

#include "game/cameras/CameraStatesManager.h"
#include "game/fighters/Player.h"
#include "game/fighters/movement/PersonConfig.h"
#include "game/fighters/movement/PersonMovement.h"
#include "game/fighters/skins/PersonMesh.h"
#include "game/final/FinalController.h"
#include "game/final/FinalTargetsConfig.h"
#include "game/flow/ILevelResult.h"
#include "game/flow/config/GameConfig.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/installers/FightSignals.h"
#include "game/flow/levels/CatalogueLevel.h"
#include "game/flow/session/MainDataModel.h"
#include "game/flow/session/SessionArgs.h"
#include "game/ui/GamePanel.h"

#include "features/results/CustomLoseFinalPanel.h"
#include "features/results/MoneyProfitData.h"
#include "framework/commands/ICommand.h"
#include "framework/ui/GameUIPanels.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/commands/PanelCommand.h"
#include "framework/utils/CoroutineUtility.h"
#include "modules/model/user/User.h"

#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace Game {

namespace {

using DevTools::Common::CoroutineUtility::CallActionDelayCoroutine;

// Between the final stage's end and its report.
constexpr float FinalFinishedDelay = 2.0f;

} // namespace

void CustomLevelInfo::Inject(engine::Injector& injector)
{
    FightLevelInfo::Inject(injector);
    // A missing config is not recorded as a missing stage service: the fight still runs, and
    // IsFinalStageInUse answers false.
    injector.GetOptional(m_finalTargetsConfig);
}

FinalController* CustomLevelInfo::GetFinalController()
{
    // The flag, not the pointer, marks the lookup as done, so a template without a final stage is
    // searched once and then keeps answering null.
    if (!m_finalControllerLookedUp) {
        m_finalController = GetComponentInChildren<FinalController>(true);
        m_finalControllerLookedUp = true;
    }
    return m_finalController.Get();
}

void CustomLevelInfo::SetCameraTrigger(std::string_view triggerName)
{
    if (m_cameraStatesManager) m_cameraStatesManager->SetAnimatorTrigger(triggerName);
}

bool CustomLevelInfo::IsLastSubLevel() const
{
    // Without a level config the answer is no, which also keeps such a level out of the final
    // stage.
    return m_currentLevelConfig && !HasSubLevelsLeft();
}

bool CustomLevelInfo::IsFinalStageInUse()
{
    // The threshold is inclusive: with a MinLevel of 5, a user at level index 5 gets the stage and
    // one at 4 does not. The null checks must stay ahead of the MinLevel read.
    return IsLastSubLevel() && GetFinalController() && m_finalTargetsConfig &&
           GetUser().Data().CurrentLevelIndex.Value() >= m_finalTargetsConfig->MinLevel();
}

void CustomLevelInfo::Initialize(Orvex::GameCore::LevelConfig* config)
{
    FightLevelInfo::Initialize(config);
    if (!HasStage()) return;
    FinalController* finalController = GetFinalController();
    if (!finalController) return;
    if (!m_finalTargetsConfig)
        engine::Log::Error("{}: no FinalTargetsConfig is bound, so the final stage is left out", GetSceneObject().Name());
    // The target is prepared only where the stage follows the fight.
    finalController->Init(IsFinalStageInUse());
    // Earlier sub-levels stop here, with their controller initialised to false and no finish event
    // listened for.
    if (!IsLastSubLevel()) return;
    // On the last sub-level the catapult and the target stand by during the fight.
    m_finalFinishedConnection = finalController->EventFinalFinished.Connect(*this, [this](bool isWin) { OnFinalFinished(isWin); });
    finalController->ShowCatapult();
    finalController->ShowFinalTarget();
}

void CustomLevelInfo::DeInitialize()
{
    // Timers, routines and connections that could still call into this level go first; the fight
    // they rely on is torn down by the base call at the end.
    if (HasStage()) {
        if (FinalController* finalController = GetFinalController()) finalController->Dispose();
        m_finalFinishedConnection.Release();
        m_playerSitConnection.Release();
        GetSignalBus().TryUnsubscribe(m_catapultPowerSubscription);
        m_catapultPowerSubscription = {};
        m_hideAimBarDelay.Kill();
        StopRoutine(m_finalFinishedRoutine);
        StopRoutine(m_finishCameraDelayRoutine);
    }
    FightLevelInfo::DeInitialize();
}

// Calls made after the first result are ignored. delay1 is the wait before the celebration; delay2
// is handed to AcceptResult and goes unused when the final stage follows. A deciding kill passes
// FinishCameraDelay and FinishDanceDuration, an arrival at the end point passes 0 and 0.
void CustomLevelInfo::ShowLevelResult(bool isWin, float delay1, float delay2, Persons persons)
{
    if (m_hasResult) return;
    m_isFightState = false;
    m_hasResult = true;
    m_isGameState.SetValue(isWin ? GameState::win : GameState::loss);
    // A run that ended short of the enemies: the player's body bursts.
    if (!isWin && GetPlayer().IsAlive()) GetPlayer().ReleaseMesh(true);
    // Decided once and handed on, so the winner state, the jump and the completion agree on where
    // the fight leads.
    const bool finalStageFollows = isWin && IsFinalStageInUse();
    for (const engine::Ref<PersonBase>& person : persons)
        if (person) person->SwitchToWinnerState(!finalStageFollows);
    // A fighter's jump may hold this callback, so it carries a checked reference instead of a bare
    // this.
    std::function<void()> completion = [self = engine::Ref<CustomLevelInfo>(this), isWin, delay2, finalStageFollows] {
        if (!self) return;
        if (finalStageFollows) self->EnterFinalStage();
        else self->AcceptResult(isWin, delay2);
    };
    StopRoutine(m_finishCameraDelayRoutine);
    m_finishCameraDelayRoutine = StartRoutine(CallActionDelayCoroutine(
        delay1, [this, persons = std::move(persons), dance = !finalStageFollows, completion = std::move(completion)] {
            FinishCelebration(persons, dance, completion);
        }));
}

// Must run the completion once on whichever path is taken: at once when the platforms are not
// tilted or nobody celebrates, otherwise at the end of one chosen jump.
void CustomLevelInfo::FinishCelebration(const Persons& persons, bool dance, const std::function<void()>& completion)
{
    const GameConfig& config = GetGameConfig();
    SetTimeScale(1.0f, config.SlowMoOutDuration(), config.SlowMoOutEase());
    StopRoutine(m_runPoseCoroutine);
    if (!GetPersonConfig().IsTilted() || persons.empty()) {
        completion();
        return;
    }
    // On tilted platforms the winners jump across; the formation mirrors on the way.
    const std::size_t count = persons.size();
    // The last person still present carries the completion. With [A, B, gone] the index drops from
    // 2 to 1 and B reports. If all are gone it stops at 0, and the loop below calls the completion
    // itself.
    std::size_t last = count - 1;
    while (last > 0 && !persons[last]) --last;
    for (std::size_t i = 0; i < count; ++i) {
        PersonBase* person = persons[i].Get();
        if (!person) {
            if (i == last) completion();
            continue;
        }
        // Entry i takes the offset of entry count - 1 - i: with offsets 0, 1 and 2 the first
        // person jumps with 2, the middle one with 1 and the last with 0. The player uses 0, as
        // does a person whose counterpart is gone or has no movement.
        const PersonBase* mirrored = persons[count - 1 - i].Get();
        const PersonMovement* movement = mirrored ? mirrored->Movement() : nullptr;
        const float offset = person->IsMe() || !movement ? 0.0f : movement->MoveOxOffset();
        person->SetDefaultDummyPosition();
        person->Jump(dance, dance, offset, i == last ? PersonBase::Callback(completion) : PersonBase::Callback());
    }
}

void CustomLevelInfo::EnterFinalStage()
{
    FinalController* finalController = GetFinalController();
    m_playerSitConnection.Release();
    // Connected before SetPlayer, so the sit event is caught even if it is raised during that
    // call.
    m_playerSitConnection = finalController->EventPlayerSitFinished.Connect(*this, [this] { OnPlayerSitFinished(); });
    finalController->SetPlayer(GetPlayer(), true);
}

// Reached from the sit event on the first throw and from the curtain's callback on a retry.
// Dropping an earlier power subscription first keeps one signal from being handled twice.
void CustomLevelInfo::OnPlayerSitFinished()
{
    m_playerSitConnection.Release();
    GetSignalBus().TryUnsubscribe(m_catapultPowerSubscription);
    m_catapultPowerSubscription =
        GetSignalBus().Subscribe<float>(*this, FightSignals::CatapultPower, [this](float powerFactor) { OnCatapultPowerSignal(powerFactor); });
    if (UI::GamePanel* panel = GetGamePanel()) panel->ShowCatapultBar();
}

void CustomLevelInfo::OnCatapultPowerSignal(float powerFactor)
{
    // The first power value counts; unsubscribing here keeps later signals from changing or
    // repeating the throw. The value travels inside the delayed callback.
    GetSignalBus().TryUnsubscribe(m_catapultPowerSubscription);
    m_catapultPowerSubscription = {};
    m_hideAimBarDelay.Kill();
    m_hideAimBarDelay = engine::Tweens::NewSequence().AppendInterval(m_finalTargetsConfig->HideAimBarDelay()).AppendCallback([this, powerFactor] {
        if (UI::GamePanel* panel = GetGamePanel()) panel->HideCatapultBar();
        if (FinalController* finalController = GetFinalController()) finalController->ThrowPerson(powerFactor);
    });
}

void CustomLevelInfo::OnFinalFinished(bool isWin)
{
    // A repeated finish event replaces the pending report, so one report goes out, with the latest
    // outcome.
    StopRoutine(m_finalFinishedRoutine);
    m_finalFinishedRoutine = StartRoutine(CallActionDelayCoroutine(FinalFinishedDelay, [this, isWin] { ReportFinalFinished(isWin); }));
}

void CustomLevelInfo::ReportFinalFinished(bool isWin)
{
    m_finalFinishedConnection.Release();
    // The fight was won, so the level counts as won whatever the throw did.
    if (const auto& session = GetGameCoreDataModel().LastSessionData()) session->IsWin = true;
    if (isWin) {
        LevelResult().OnLevelComplete();
        return;
    }
    if (PersonMesh* mesh = GetPlayer().GetPersonMesh()) mesh->DestroyFlyFx();
    SetCameraTrigger("final_lose");
    ShowLoseFinalPanel();
}

// Showing can fail in two ways: no command is returned, or the command completes without success.
// Both end in ReturnFromLoseFinal, so the level does not hang on a panel that never appeared.
void CustomLevelInfo::ShowLoseFinalPanel()
{
    const double coins = GetGameConfig().NumberCoinsForCompletedLevel();
    auto data = std::make_shared<Orvex::ResultScreen::CustomLoseFinalPanel::LoseFinalPanelData>();
    data->SoftMoneyProfit = coins;
    data->EventRestartFinal = [self = engine::Ref<CustomLevelInfo>(this)] {
        if (self) self->OnRestartFinal();
    };
    Orvex::Core::UI::UIManager* uiManager = GetUIManager();
    const std::shared_ptr<Orvex::Core::UI::PanelCommand> show = uiManager ? uiManager->ShowPanel(UIPanels::LoseFinalPanel, data) : nullptr;
    if (!show) {
        engine::Log::Error("{}: the final-stage defeat panel cannot be shown; the level is completed without it", GetSceneObject().Name());
        ReturnFromLoseFinal(coins);
        return;
    }
    show->AddCompleted([self = engine::Ref<CustomLevelInfo>(this), coins](Orvex::Core::Commands::ICommand&, bool success) {
        if (success || !self) return;
        engine::Log::Error("{}: the final-stage defeat panel failed to show; the level is completed without it", self->GetSceneObject().Name());
        self->ReturnFromLoseFinal(coins);
    });
}

void CustomLevelInfo::ReturnFromLoseFinal(double softMoneyProfit)
{
    // FightLevelInfo::Initialize clears this flag again for the next sub-level.
    GetGameDataModel().IsFinalFailed = true;
    User& user = GetUser();
    // Coins are added and saved before completion is reported: a user with 200 and a profit of 50
    // is saved with 250.
    user.SetCoinsCount(user.CoinsCount() + softMoneyProfit);
    user.Save();
    LevelResult().OnLevelComplete();
}

void CustomLevelInfo::OnRestartFinal()
{
    FinalController* finalController = GetFinalController();
    if (!finalController) return;
    if (PersonMesh* mesh = GetPlayer().GetPersonMesh()) mesh->SwitchToCatapultState();
    // ReportFinalFinished released this connection, so a retry has to connect again or its throw
    // would go unreported.
    m_finalFinishedConnection.Release();
    m_finalFinishedConnection = finalController->EventFinalFinished.Connect(*this, [this](bool isWin) { OnFinalFinished(isWin); });
    finalController->Reinit();
    finalController->SetPlayer(GetPlayer(), false);
    const GameConfig& config = GetGameConfig();
    SetTimeScale(1.0f, config.SlowMoOutDuration(), config.SlowMoOutEase());
    // A retry passes false to SetPlayer and does not listen for the sit event; the opened curtain
    // calls the next step directly.
    SetTransactPanelOpen(true, [self = engine::Ref<CustomLevelInfo>(this)] {
        if (self) self->OnPlayerSitFinished();
    });
}

void CustomLevelInfo::OnSessionArgsFill(Orvex::GameCore::SessionArgs& session)
{
    // The base assigns the fight's profit and the target's coins are added to it, so this order
    // matters: 60 from the fight and 40 from the target give 100. Reversed, the 40 would be
    // overwritten.
    FightLevelInfo::OnSessionArgsFill(session);
    auto data = session.GetOrCreateWidgetArgs<Orvex::ResultScreen::MoneyProfitData>();
    FinalController* finalController = GetFinalController();
    // Only a throw that left the target without parts pays the target's coins.
    if (GetGameDataModel().Data().CurrentFinalTargetRemainingParts != 0 || !finalController) return;
    data->SoftMoneyProfit += finalController->SoftMoneyProfit();
    if (m_finalTargetsConfig) data->Multiplier = m_finalTargetsConfig->SoftMoneyMultiplier();
}

} // namespace Game
