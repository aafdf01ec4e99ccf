#pragma once

#include "game/flow/controllers/FightLevelInfo.h"

#include "engine/di/SignalBus.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Game {

class FinalController;
class FinalTargetsConfig;

// The controller of the main game's fight sub-levels: finishes a fight by letting the winners
// celebrate, bringing the game back to normal speed and accepting the result; on the last
// sub-level of a level from the configured one on, a won fight goes on to the catapult final
// stage, whose end completes the level or offers the defeat panel.
class CustomLevelInfo : public FightLevelInfo {
public:
    void Inject(engine::Injector& injector) override;

    void Initialize(Orvex::GameCore::LevelConfig* config) override;
    void DeInitialize() override;

    // The template's final stage, looked up among the level's children on the first read;
    // none on plain fight templates.
    Game::FinalController* GetFinalController();
    void SetCameraTrigger(std::string_view triggerName);
    // The fight HUD while it is on screen; none otherwise.
    UI::GamePanel* ShownGamePanel() const { return IsGamePanelShown() ? GetGamePanel() : nullptr; }

protected:
    void ShowLevelResult(bool isWin, float delay1, float delay2, Persons persons) override;
    void OnSessionArgsFill(Orvex::GameCore::SessionArgs& session) override;

    virtual void OnFinalFinished(bool isWin);
    virtual void OnRestartFinal();
    virtual void OnPlayerSitFinished();
    virtual void OnCatapultPowerSignal(float powerFactor);

private:
    void FinishCelebration(const Persons& persons, bool dance, const std::function<void()>& completion);
    void EnterFinalStage();
    void ReportFinalFinished(bool isWin);
    void ShowLoseFinalPanel();
    // What the defeat panel's return to the menu does, for when the panel cannot be shown.
    void ReturnFromLoseFinal(double softMoneyProfit);
    bool IsLastSubLevel() const;
    bool IsFinalStageInUse();

    engine::RoutineHandle m_finishCameraDelayRoutine;
    engine::RoutineHandle m_finalFinishedRoutine;
    engine::Ref<Game::FinalController> m_finalController;
    bool m_finalControllerLookedUp = false;
    FinalTargetsConfig* m_finalTargetsConfig = nullptr;
    engine::Connection m_finalFinishedConnection;
    engine::Connection m_playerSitConnection;
    engine::SignalBus::Subscription m_catapultPowerSubscription;
    engine::Tween m_hideAimBarDelay;
};

} // namespace Game
