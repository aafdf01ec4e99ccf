#pragma once

#include "game/flow/levels/RepeatLevelsConfig.h"

namespace Orvex::GameCore {

// A repeatable level drawn with the level index as seed: the same index always gives the same
// level, and the engine's random sequence is left as it was.
class RepeatRandomLevelsConfig final : public RepeatLevelsConfig {
public:
    const CatalogueLevel* GetRepeatLevel(int level, const CatalogueLevels& levels) override;
};

} // namespace Orvex::GameCore
