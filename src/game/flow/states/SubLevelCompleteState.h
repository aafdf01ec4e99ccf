#pragma once

#include "game/flow/BaseGameState.h"

namespace Orvex::GameCore {

// Between a won sub-level and the next, or the level's end: the graph reads "sublevels".
class SubLevelCompleteState : public BaseGameState {
public:
    void BindInstance(engine::DiContainer& container) override { BindSelf<SubLevelCompleteState>(container); }

protected:
    void OnEnter() override { SetTrigger("OnNext"); }
};

} // namespace Orvex::GameCore
