#pragma once

#include "game/flow/controllers/AbstractCustomLevelInfo.h"

namespace Game {

// Base of the controllers of fight sub-levels.
class FightLevelInfo : public AbstractCustomLevelInfo {
protected:
    FightLevelInfo() = default;
};

} // namespace Game
