/*
 * Holds the steps that a won and a lost level share. The derived state fills in its part of the
 * session record, the record is fired on the signal bus, and the same record is then passed to the
 * result screen. A screen that cannot open leads to OnReturnToMenu().
 */
#include "game/flow/states/LevelEndState.h"

#include "game/flow/levels/LevelLoader.h"
#include "game/flow/session/MainDataModel.h"

#include "modules/core/ModulesController.h"
#include "modules/model/user/User.h"

#include "engine/di/Injector.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"

namespace Orvex::GameCore {

void LevelEndState::Inject(engine::Injector& injector)
{
    BaseGameState::Inject(injector);
    injector.Get(Signals);
}

void LevelEndState::FireSessionData()
{
    const std::shared_ptr<SessionArgs>& sessionData = GameCoreDataModel->LastSessionData();
    // Runs before the signal, so the handlers already see the derived state's values.
    PreConfigurateSessionData(*sessionData);
    Signals->TryFire(sessionData);
}

void LevelEndState::StepBackForReplay()
{
    auto& profile = Profile();
    // Undoes the step made on winning: 4 became 5 then, and goes back to 4 here.
    profile.CurrentLevelIndex.SetValue(profile.CurrentLevelIndex.Value() - 1);
    profile.AttemptsLevel -= 1;
    profile.AttemptsCount = 1;
    User->Save();
}

void LevelEndState::ShowResultScreen(Modules::Core::ModulesController& modulesController)
{
    auto operation = modulesController.TryShowModule(ResultScreenModule, GameCoreDataModel->LastSessionData());
    if (!operation) {
        engine::Log::Warning("{}: '{}' cannot be shown; back to the menu", engine::FullTypeNameOf(*this), ResultScreenModule);
        OnReturnToMenu();
        return;
    }
    operation->AddCompleted([this](Core::Commands::ICommand&, bool success) {
        // The show may finish after the state was left; a menu trigger set then would disturb
        // another state.
        if (success || !IsOnState()) return;
        engine::Log::Warning("{}: '{}' failed to show; back to the menu", engine::FullTypeNameOf(*this), ResultScreenModule);
        OnReturnToMenu();
    });
}

void LevelEndState::OnExit()
{
    if (NeedHideLevelOnExit()) LevelLoader->TryHideCurrentLevel();
}

} // namespace Orvex::GameCore
