/*
 * Describes catalogue levels to the serializer and picks out those that may be repeated.
 */
#include "game/flow/levels/CatalogueLevel.h"

namespace Orvex::GameCore {

const engine::FieldTable<CatalogueLevel>& CatalogueLevel::Fields()
{
    static const auto table = engine::FieldTable<CatalogueLevel>{}
                                  .Add("level_id", &CatalogueLevel::LevelId)
                                  .Add("repeat_level", &CatalogueLevel::RepeatLevel)
                                  .Add("sublevel_ids", &CatalogueLevel::SubLevels);
    return table;
}

std::vector<const CatalogueLevel*> RepeatableLevels(const CatalogueLevels& levels)
{
    // The pointers lead into the caller's vector and last only while it is unchanged. Flags true,
    // false, true give two entries: position 1 is then catalogue level 2.
    std::vector<const CatalogueLevel*> repeatable;
    for (const CatalogueLevel& level : levels)
        if (level.RepeatLevel) repeatable.push_back(&level);
    return repeatable;
}

} // namespace Orvex::GameCore
