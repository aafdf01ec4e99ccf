#pragma once

#include "game/flow/BaseGameState.h"

#include <memory>

namespace engine {
class SignalBus;
}
namespace Orvex::Modules::Core {
class ModulesController;
}

namespace Orvex::GameCore {

class SessionArgs;

// Base of both ends of a level: the session record is completed and fired as a signal, so the
// result-screen side fills it in before the result screen opens; the level is hidden on exit.
class LevelEndState : public BaseGameState {
public:
    static constexpr const char* ResultScreenModule = "ResultScreenModule";

    void Inject(engine::Injector& injector) override;

protected:
    void OnEnter() override { FireSessionData(); }
    void OnExit() override;
    virtual bool NeedHideLevelOnExit() const { return true; }
    virtual void PreConfigurateSessionData(SessionArgs& sessionData) = 0;

    void FireSessionData();
    // A replay of the level just won: its index back, its attempts counted from 1 again.
    void StepBackForReplay();
    // The result screen with the session record; when it cannot be shown, or its show fails,
    // the state returns to the menu at once instead of waiting for a screen that never comes.
    void ShowResultScreen(Modules::Core::ModulesController& modulesController);

    engine::SignalBus* Signals = nullptr;
};

} // namespace Orvex::GameCore
