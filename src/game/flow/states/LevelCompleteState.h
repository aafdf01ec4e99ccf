#pragma once

#include "game/flow/states/LevelEndState.h"

namespace Orvex::Core::Analytics {
class IAnalytics;
class ILevelCompleteListener;
} // namespace Orvex::Core::Analytics

namespace Orvex::GameCore {

// A won level: the progress moves on and is saved, the result screen opens; it ends with a
// replay of the won level or the return to the menu.
class LevelCompleteState : public LevelEndState {
public:
    void Inject(engine::Injector& injector) override;
    void BindInstance(engine::DiContainer& container) override { BindSelf<LevelCompleteState>(container); }

protected:
    void OnEnter() override;
    void OnStateComplete() override { SetTrigger("OnNext"); }
    void OnLevelRestart() override;
    void OnReturnToMenu() override { SetTrigger("OnMenu"); }
    void PreConfigurateSessionData(SessionArgs& sessionData) override;
    virtual void OnTrackEvent();

    Modules::Core::ModulesController* m_modulesController = nullptr;
    Core::Analytics::IAnalytics* Analytics = nullptr;
    // May be absent.
    Core::Analytics::ILevelCompleteListener* CompleteListener = nullptr;
};

} // namespace Orvex::GameCore
