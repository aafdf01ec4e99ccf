#pragma once

#include "game/flow/controllers/AbstractCustomLevelInfo.h"

namespace Game {

// The controller of bonus sub-levels. Only its placement is built: its walls, its run and its
// chest come with the bonus level itself, so the start button and deaths change nothing yet.
class BonusLevelInfo : public AbstractCustomLevelInfo {
protected:
    void PreInitialize() override;
    void OnPersonKilled(PersonBase*) override {}
    void OnPush(int) override {}
};

} // namespace Game
