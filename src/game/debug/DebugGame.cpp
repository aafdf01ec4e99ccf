/*
 * Builds debug options for ads, analytics, coins, level flow, modules and saving, each passed on
 * to an injected service. Inject stores the services, and Options wraps them in callbacks that
 * test the pointer when they run, so a missing service makes a button do nothing. Level lookups go
 * from the user's level index to the catalogue's config. ReloadLevel goes one step further, to the
 * current sub-level's id.
 */
#include "game/debug/DebugGame.h"

#include "game/flow/ILevelResult.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/levels/LevelLoader.h"
#include "game/flow/levels/LevelsConfig.h"
#include "modules/core/ModulesController.h"
#include "modules/model/user/User.h"
#include "services/ads/IAds.h"
#include "services/analytics/IAnalytics.h"

#include "engine/di/Injector.h"

namespace Game::Debug {

using Option = engine::DebugConsole::Option;

void DebugGame::Inject(engine::Injector& injector)
{
    injector.Get(m_modulesController);
    injector.Get(m_levelResult);
    injector.Get(m_ads);
    injector.Get(m_analytics);
    injector.Get(m_gameCoreConfig);
    injector.Get(m_user);
    injector.Get(m_levelLoader);
    // "LevelId" is the name of the value option in Options, and the two must stay the same.
    WatchLevelNumber({LevelNumberProperty, "LevelId"});
}

std::vector<Option> DebugGame::Options()
{
    // Wraps a call on the ads service in a button callback. The service pointer is read at the
    // press, through the captured object, not when the list is built.
    auto ads = [this](auto call) {
        return [this, call] {
            if (m_ads) call(*m_ads);
        };
    };
    // Takes a pointer to an ILevelResult method, so the complete, fail and restart buttons share
    // one null check.
    auto level = [this](void (Orvex::GameCore::ILevelResult::*report)()) {
        return [this, report] {
            if (m_levelResult) (m_levelResult->*report)();
        };
    };
    // The name is both the button's label and the key given to TryShowModule. It is captured as a
    // bare pointer, so pass string literals, which live as long as the program; a temporary
    // string's text would be gone by the time of the press.
    auto module = [this](const char* name) {
        return Option::Button("Game", name, [this, name] {
            if (m_modulesController) m_modulesController->TryShowModule(name);
        });
    };
    using Orvex::Core::Ads::IAds;
    return {
        Option::Toggle(
            "Ads", "IsSkipRewardedVideo", [this] { return m_ads && m_ads->IsSkipRewardedVideo(); },
            [this](bool skip) {
                // Without a service the toggle reads as off and switching it has no effect.
                if (m_ads) m_ads->SetIsSkipRewardedVideo(skip);
            }),
        Option::Toggle(
            "Ads", "IsSkipInterstitial", [this] { return m_ads && m_ads->IsSkipInterstitial(); },
            [this](bool skip) {
                if (m_ads) m_ads->SetIsSkipInterstitial(skip);
            }),
        Option::Button("Ads", "ShowRewardedVideo", ads([](IAds& service) { service.TryShowRewardedVideo({}, {}, {}, {}, {}); })),
        Option::Button("Ads", "DisplayBanner", ads([](IAds& service) { service.DisplayBanner(); })),
        Option::Button("Ads", "HideBanner", ads([](IAds& service) { service.HideBanner(); })),
        Option::Button("Ads", "ShowInterstitial", ads([](IAds& service) { service.ShowInterstitial({}); })),
        Option::Button("Ads", "ClearInterstitialTimer", ads([](IAds& service) { service.ClearInterstitialTimer(); })),
        Option::Button("Analytics", "TestEvent",
            [this] {
                if (m_analytics) m_analytics->CustomEvent("test_event", {}, Orvex::Core::Analytics::AnalyticsType::All, true);
            }),
        Option::Number("User", "CoinsCount", [this] { return CoinsCount(); }, [this](int value) { SetCoinsCount(value); }),
        LevelNumberOption("Game"),
        Option::Value("Game", "LevelId", [this] { return LevelId(); }),
        Option::Button("Game", "CompleteLevel", level(&Orvex::GameCore::ILevelResult::OnLevelComplete)),
        Option::Button("Game", "FailLevel", level(&Orvex::GameCore::ILevelResult::OnLevelFail)),
        Option::Button("Game", "RestartLevel", level(&Orvex::GameCore::ILevelResult::OnLevelRestart)),
        Option::Button("Game", "ReloadLevel", [this] { ReloadLevel(); }),
        module("FortuneWheelModule"),
        module("BonusProgressGiftModule"),
        module("GiftsModule"),
        Option::Button("Game", "UserSave",
            [this] {
                if (m_user) m_user->Save();
            }),
    };
}

std::string DebugGame::LevelId() const
{
    Orvex::GameCore::LevelsConfig* levels = m_gameCoreConfig ? m_gameCoreConfig->GetLevelsConfig() : nullptr;
    // The config stays null unless both the catalogue and the user exist, and the id is then shown
    // as empty.
    const auto* config = levels && m_user ? levels->GetLevelConfig(m_user->Data().CurrentLevelIndex.Value()) : nullptr;
    return config ? config->LevelId : std::string();
}

int DebugGame::CoinsCount() const
{
    // The count is converted to int because the number option works with int; without a user it
    // shows 0.
    return m_user ? static_cast<int>(m_user->CoinsCount()) : 0;
}

void DebugGame::SetCoinsCount(int value)
{
    if (!m_user) return;
    m_user->SetCoinsCount(value);
    // Saving straight away writes the new count to the profile without a press of UserSave.
    m_user->Save();
}

void DebugGame::ReloadLevel()
{
    Orvex::GameCore::LevelsConfig* levels = m_gameCoreConfig ? m_gameCoreConfig->GetLevelsConfig() : nullptr;
    if (!levels || !m_user || !m_levelLoader) return;
    const auto* config = levels->GetLevelConfig(m_user->Data().CurrentLevelIndex.Value());
    const int subLevel = m_user->Data().CurrentSubLevel.Value();
    // The sub-level comes from the profile and may not fit this level's list, so it is checked
    // before indexing. With 3 sub-levels, 0 to 2 pass; an empty list rejects every value.
    if (!config || subLevel < 0 || subLevel >= static_cast<int>(config->SubLevels.size())) return;
    // This reference points into the config's own list, so that list must not change before Show
    // is called.
    const std::string& id = config->SubLevels[static_cast<std::size_t>(subLevel)];
    // A different level on screen is hidden first. If the wanted one is already showing, it is
    // left up and the last argument of Show makes it load again.
    if (m_levelLoader->IsLevelShowed() && !m_levelLoader->IsLevel(id)) m_levelLoader->TryHideCurrentLevel();
    // Asked for the level on screen, the loader would otherwise leave it as it is.
    m_levelLoader->Show(id, {}, true);
}

} // namespace Game::Debug
