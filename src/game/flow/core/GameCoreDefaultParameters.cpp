/*
 * Fills analytics parameters with the player's level number, sub-level id and coins, read from the
 * user and the level catalogue at each call. Without a user the numbers are 0, and without a user,
 * a config or a known level the sub-level id is empty.
 */
#include "game/flow/core/GameCoreDefaultParameters.h"

#include "game/flow/core/GameCoreConfig.h"

#include "modules/model/user/User.h"

#include "engine/di/Injector.h"

#include <algorithm>

namespace Orvex::GameCore {

using Orvex::Core::Analytics::AnalyticsParameters;

void GameCoreDefaultParameters::Inject(engine::Injector& injector)
{
    injector.Get(m_user);
    injector.Get(m_config);
}

AnalyticsParameters& GameCoreDefaultParameters::DefaultParameters(AnalyticsParameters& parameters) const
{
    parameters.Set("level_number", static_cast<std::int32_t>(m_user ? m_user->Data().CurrentLevelNumber : 0));
    parameters.Set("sublevel_id", GetSublevelId());
    parameters.Set("coins", m_user ? m_user->CoinsCount() : 0.0);
    return parameters;
}

AnalyticsParameters GameCoreDefaultParameters::DefaultParameters() const
{
    AnalyticsParameters parameters;
    DefaultParameters(parameters);
    return parameters;
}

std::string GameCoreDefaultParameters::GetSublevelId() const
{
    LevelsConfig* levels = m_config ? m_config->GetLevelsConfig() : nullptr;
    if (!m_user || !levels) return {};
    const auto& profile = m_user->Data();
    const int number = profile.CurrentLevelNumber;
    const LevelsConfig::LevelConfig* level = levels->PeekLevelConfig(number - 1);
    if (!level || level->SubLevels.empty()) return {};
    const int count = static_cast<int>(level->SubLevels.size());
    // In play, the level number is the index plus one: number 5, index 4 and sub-level 1 give
    // SubLevels[1]. Once the index is 5, number 5 no longer equals 6, so the last entry is taken.
    const int position = number == profile.CurrentLevelIndex.Value() + 1 ? profile.CurrentSubLevel.Value() : count - 1;
    return level->SubLevels[static_cast<std::size_t>(std::clamp(position, 0, count - 1))];
}

} // namespace Orvex::GameCore
