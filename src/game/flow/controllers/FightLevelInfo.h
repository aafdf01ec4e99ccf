#pragma once

#include "game/flow/controllers/AbstractCustomLevelInfo.h"

namespace Game {

// Base of the controllers of fight sub-levels.
class FightLevelInfo : public AbstractCustomLevelInfo {
public:
    // From the strike until the outcome: weapons break each other only then.
    bool IsFightState() const { return m_isFightState; }

protected:
    FightLevelInfo() = default;

    bool m_isFightState = false;
};

} // namespace Game
