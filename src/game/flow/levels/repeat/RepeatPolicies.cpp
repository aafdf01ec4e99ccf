/*
 * Two policies that choose among the repeatable levels without storing anything: one walks them in
 * order by distance past the catalogue, the other draws with a generator set up from the level
 * index. Both log and return null when nothing is repeatable.
 */
#include "game/flow/levels/repeat/RepeatQueueLevelsConfig.h"
#include "game/flow/levels/repeat/RepeatRandomLevelsConfig.h"

#include "framework/helpers/PredictableRandom.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace Orvex::GameCore {
namespace {

bool HasRepeatable(const std::vector<const CatalogueLevel*>& repeatable, std::string_view policy, int level)
{
    if (!repeatable.empty()) return true;
    engine::Log::Error("{}: GetRepeatLevel(): no repeatable level for levelIndex({})", policy, level);
    return false;
}

} // namespace

const CatalogueLevel* RepeatQueueLevelsConfig::GetRepeatLevel(int level, const CatalogueLevels& levels)
{
    const auto repeatable = RepeatableLevels(levels);
    if (!HasRepeatable(repeatable, "RepeatQueueLevelsConfig", level)) return nullptr;
    const int count = static_cast<int>(repeatable.size());
    const int past = level - static_cast<int>(levels.size());
    // Adding count before the second modulo keeps the index non-negative when level lies inside
    // the catalogue. With 3 repeatable levels, past = -1 gives (-1 + 3) % 3 = 2.
    const CatalogueLevel* chosen = repeatable[static_cast<std::size_t>((past % count + count) % count)];
    // If several entries share the chosen LevelId, the first in the catalogue is returned.
    for (const CatalogueLevel& entry : levels)
        if (entry.LevelId == chosen->LevelId) return &entry;
    return chosen;
}

const CatalogueLevel* RepeatRandomLevelsConfig::GetRepeatLevel(int level, const CatalogueLevels& levels)
{
    const auto repeatable = RepeatableLevels(levels);
    if (!HasRepeatable(repeatable, "RepeatRandomLevelsConfig", level)) return nullptr;
    // Must remain a named local: it is destroyed only after the return expression, and so the
    // draw, has been evaluated.
    const Orvex::Core::Utils::PredictableRandom seeded(level);
    return repeatable[static_cast<std::size_t>(engine::Engine::Current().Random().Range(0, static_cast<int>(repeatable.size())))];
}

} // namespace Orvex::GameCore
