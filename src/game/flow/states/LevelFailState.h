#pragma once

#include "game/flow/states/LevelEndState.h"

namespace Orvex::Core::Analytics {
class IAnalytics;
}

namespace Orvex::GameCore {

// A lost sub-level: the session record says how many restarts were left, the result screen
// opens; it ends with a restart of the sub-level or the return to the menu.
class LevelFailState : public LevelEndState {
public:
    void Inject(engine::Injector& injector) override;
    void BindInstance(engine::DiContainer& container) override { BindSelf<LevelFailState>(container); }

protected:
    void OnEnter() override;
    void OnStateComplete() override { SetTrigger("OnNext"); }
    void OnReturnToMenu() override { SetTrigger("OnMenu"); }
    void OnLevelRestart() override;
    void PreConfigurateSessionData(SessionArgs& sessionData) override;
    virtual void OnTrackEvent();
    // "restarts" one lower while some are left; true when none was left.
    bool UseRestart();

    Core::Analytics::IAnalytics* Analytics = nullptr;
    Modules::Core::ModulesController* ModulesController = nullptr;
};

} // namespace Orvex::GameCore
