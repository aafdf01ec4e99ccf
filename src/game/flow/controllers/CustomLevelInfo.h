#pragma once

#include "game/flow/controllers/FightLevelInfo.h"

namespace Game {

// The controller of the main game's fight sub-levels, final stage included.
class CustomLevelInfo : public FightLevelInfo {};

} // namespace Game
