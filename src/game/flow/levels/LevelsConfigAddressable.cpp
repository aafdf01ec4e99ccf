/*
 * Finds a sub-level's template in two steps: GetLevelInfo searches LevelInfos by name, and
 * GetLevel uses the position of the hit as an index into Levels. Both return pointers into the
 * vectors, valid until those are changed.
 */
#include "game/flow/levels/LevelsConfigAddressable.h"

#include "engine/log/Log.h"

namespace Orvex::GameCore {

const engine::FieldTable<LevelsConfigAddressable::LevelInfo>& LevelsConfigAddressable::LevelInfo::Fields()
{
    static const auto table = engine::FieldTable<LevelInfo>{}.Add("Name", &LevelInfo::Name);
    return table;
}

const LevelsConfigAddressable::LevelInfo* LevelsConfigAddressable::GetLevelInfo(std::string_view levelId) const
{
    // A linear search in list order, so of two entries with the same name the later one is never
    // reached.
    for (const LevelInfo& info : LevelInfos)
        if (info.Name == levelId) return &info;
    engine::Log::Error("LevelsConfigAddressable: GetLevelInfo(): no level template is listed for the sub-level id '{}'", levelId);
    return nullptr;
}

const engine::AssetReference* LevelsConfigAddressable::GetLevel(std::string_view levelId) const
{
    const LevelInfo* info = GetLevelInfo(levelId);
    if (!info) return nullptr;
    // Subtracting the start of the vector turns the pointer into an index. The third entry gives
    // 2, which needs at least three templates in Levels.
    const auto position = static_cast<std::size_t>(info - LevelInfos.data());
    if (position < Levels.size()) return &Levels[position];
    engine::Log::Error("LevelsConfigAddressable: GetLevel(): the sub-level id '{}' is listed at {}, past the {} level templates", levelId,
        position, Levels.size());
    return nullptr;
}

const engine::FieldTable<LevelsConfigAddressable>& LevelsConfigAddressable::Fields()
{
    static const auto table = engine::FieldTable<LevelsConfigAddressable>{}
                                  .Add("Levels", &LevelsConfigAddressable::Levels)
                                  .Add("LevelInfos", &LevelsConfigAddressable::LevelInfos);
    return table;
}

} // namespace Orvex::GameCore
