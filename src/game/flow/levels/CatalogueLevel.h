#pragma once

#include "engine/serialization/FieldTable.h"

#include <string>
#include <vector>

namespace Orvex::GameCore {

// One level of the catalogue (LevelsConfig::LevelConfig): its name and its sub-level ids in
// play order, one fight each. Stored as {"level_id", "repeat_level", "sublevel_ids"}.
struct CatalogueLevel {
    std::string LevelId;
    // May be chosen past the end of the list.
    bool RepeatLevel = true;
    std::vector<std::string> SubLevels;

    static const engine::FieldTable<CatalogueLevel>& Fields();
};

using CatalogueLevels = std::vector<CatalogueLevel>;

// The levels that may be chosen past the end of the list, in catalogue order. Positions kept by
// the repeat policies index this list.
std::vector<const CatalogueLevel*> RepeatableLevels(const CatalogueLevels& levels);

} // namespace Orvex::GameCore
