#pragma once

#include "game/flow/levels/RepeatLevelsConfig.h"

namespace Orvex::GameCore {

// The repeatable levels in catalogue order, over and over; each answer is the first level of
// the catalogue with the chosen level's id.
class RepeatQueueLevelsConfig final : public RepeatLevelsConfig {
public:
    const CatalogueLevel* GetRepeatLevel(int level, const CatalogueLevels& levels) override;
};

} // namespace Orvex::GameCore
