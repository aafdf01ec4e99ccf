#pragma once

#include "game/flow/BaseGameState.h"

namespace Orvex::Core::Analytics {
class IAnalytics;
}

namespace Orvex::GameCore {

// Starts a level: a fresh session record, one more attempt, the level's number and counts,
// then straight on to its first sub-level.
class LevelStartState : public BaseGameState {
public:
    void Inject(engine::Injector& injector) override;
    void BindInstance(engine::DiContainer& container) override { BindSelf<LevelStartState>(container); }

protected:
    void OnEnter() override;
    virtual void SetLevelParams();
    // The number and first sub-level saved, "sublevels" and "restarts" written.
    void WriteLevelParams();

    Core::Analytics::IAnalytics* Analytics = nullptr;
};

} // namespace Orvex::GameCore
