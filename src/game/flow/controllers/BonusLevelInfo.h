#pragma once

#include "game/flow/controllers/AbstractCustomLevelInfo.h"

namespace Game {

// The controller of bonus sub-levels.
class BonusLevelInfo : public AbstractCustomLevelInfo {};

} // namespace Game
