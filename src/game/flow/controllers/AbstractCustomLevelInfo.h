#pragma once

#include "game/flow/levels/LevelInfo.h"

namespace Game {

// Base of the game's level controllers: the behaviour that runs one sub-level between the
// loader's initialise and de-initialise.
class AbstractCustomLevelInfo : public Orvex::GameCore::LevelInfo<> {
protected:
    AbstractCustomLevelInfo() = default;
};

} // namespace Game
