/*
 * Closes a won level: OnEnter advances the profile, preloads, reports, saves and opens the result
 * screen, in an order where several steps read what earlier ones wrote. Leaving for the menu goes
 * through MenuReturn, which gets the ad placement and the trigger to fire.
 */
#include "game/flow/states/CustomLevelCompleteState.h"

#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/levels/LevelLoader.h"
#include "game/flow/states/LevelKinds.h"

#include "modules/model/user/User.h"
#include "services/ads/IAds.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/ILevelCompleteListener.h"

#include "engine/di/Injector.h"

namespace Orvex::GameCore {

void CustomLevelCompleteState::Inject(engine::Injector& injector)
{
    LevelCompleteState::Inject(injector);
    injector.Get(Ads);
    injector.Get(GameDataModel);
}

void CustomLevelCompleteState::OnEnter()
{
    FireSessionData();
    m_menuReturn.Reset();
    auto& profile = Profile();
    // Raised before PreloadNextLevel, which reads the index: after winning index 4 it asks for
    // level 5.
    profile.CurrentLevelIndex.SetValue(profile.CurrentLevelIndex.Value() + 1);
    if (GameConfig->UnloadLevelBeforeResult) LevelLoader->TryHideCurrentLevel();
    PreloadNextLevel();
    OnTrackEvent();
    // Reset only after OnTrackEvent has sent the counter as "sublevel_number", and before the save
    // so that the profile is stored with 0.
    profile.CurrentSubLevel.SetValue(0);
    User->Save();
    if (CompleteListener) CompleteListener->OnLevelComplete(profile.CurrentLevelNumber);
    ShowResultScreen(*m_modulesController);
}

void CustomLevelCompleteState::PreloadNextLevel()
{
    // Asked whether or not preloads are on: a stateful repeat policy picks the new level here.
    LevelsConfig* levels = GameConfig->GetLevelsConfig();
    // Null when there is no levels config or it gives no level; then nothing is preloaded.
    const LevelsConfig::LevelConfig* next = levels ? levels->GetLevelConfig(Profile().CurrentLevelIndex.Value()) : nullptr;
    if (GameConfig->LevelPreLoads && next && !next->SubLevels.empty()) LevelLoader->Load(next->SubLevels.front(), {});
}

void CustomLevelCompleteState::OnTrackEvent()
{
    if (!LevelKinds::IsFightLevel(*GameDataModel)) return;
    const auto& profile = Profile();
    Analytics->CustomEvent("game_complete_level", {{"coins_earned", GameDataModel->EarnedCoins},
                                                      {"sublevel_number", profile.CurrentSubLevel.Value()},
                                                      {"attempts_count", profile.AttemptsCount}});
}

void CustomLevelCompleteState::OnReturnToMenu()
{
    std::optional<std::string> placement;
    // A bonus level leaves the placement empty, so its return names no interstitial.
    if (!LevelKinds::IsBonusLevel(*GameDataModel)) placement = GameDataModel->IsFinalFailed ? "after_final_failed" : "after_result_screen";
    m_menuReturn.Start(*Ads, std::move(placement), [this] { SetTrigger("OnMenu"); });
}

void CustomLevelCompleteState::OnExit()
{
    m_menuReturn.OnStateExit();
    // Calls LevelEndState directly, so an OnExit added to LevelCompleteState would not run from
    // here.
    LevelEndState::OnExit();
}

} // namespace Orvex::GameCore
