/*
 * Turns the user's stored level and sub-level indexes into one sub-level id, logging when either
 * cannot be used as it stands.
 */
#include "game/flow/levels/UserExtension.h"

#include "game/flow/core/GameCoreConfig.h"

#include "modules/model/user/User.h"

#include "engine/log/Log.h"

namespace Orvex::GameCore::UserExtension {

std::string GetTargetLevelId(const ::Modules::Core::Modules::Scripts::Model::User::User& user, const GameCoreConfig& gameConfig)
{
    LevelsConfig* levels = gameConfig.GetLevelsConfig();
    const int levelIndex = user.Data().CurrentLevelIndex.Value();
    // GetLevelConfig rather than PeekLevelConfig, so a call for an index past the catalogue may
    // make the repeat policy draw.
    const LevelsConfig::LevelConfig* level = levels ? levels->GetLevelConfig(levelIndex) : nullptr;
    if (!level || level->SubLevels.empty()) {
        engine::Log::Error("Can't start levelIndex({}): the level has no sublevels", levelIndex);
        return {};
    }
    const int subLevelIndex = user.Data().CurrentSubLevel.Value();
    const int total = static_cast<int>(level->SubLevels.size());
    // Valid indexes run from 0 to total - 1. With 3 sub-levels, index 3 or -1 is logged and falls
    // back to the first id.
    if (subLevelIndex >= 0 && subLevelIndex < total) return level->SubLevels[static_cast<std::size_t>(subLevelIndex)];
    engine::Log::Error("Can't start levelIndex({}) with subLevelIndex({}), because total sublevels {}", levelIndex, subLevelIndex, total);
    return level->SubLevels.front();
}

} // namespace Orvex::GameCore::UserExtension
