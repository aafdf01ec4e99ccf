#pragma once

#include "game/flow/BaseGameState.h"

#include "engine/core/Event.h"

namespace Orvex::GameCore {

template <class T>
class LevelInfo;

// Shows the sub-level at the player's position; the level's controller runs the fight and
// reports its outcome. A sub-level that cannot be shown counts as lost, so the loop goes on.
class SubLevelStartState : public BaseGameState {
public:
    void BindInstance(engine::DiContainer& container) override { BindSelf<SubLevelStartState>(container); }

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnLevelComplete() override;
    virtual void LoadLevel();
    virtual void OnLevelShowed(LevelInfo<void>& levelInfo);
    virtual void OnLevelFail();

private:
    engine::Event<>::Id m_levelFailHandler = 0;
};

} // namespace Orvex::GameCore
