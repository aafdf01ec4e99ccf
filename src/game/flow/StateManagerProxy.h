#pragma once

#include "game/flow/BaseGameStateEvent.h"
#include "game/flow/IGameState.h"
#include "game/flow/IGameStateListener.h"
#include "game/flow/ILevelExit.h"
#include "game/flow/ILevelResult.h"
#include "game/flow/IStateComplete.h"

namespace Orvex::GameCore {

// The one object through which screens and level controllers reach the main loop. A report
// raises a plain event, synchronously, to whichever loop states are entered and listening; a
// report nobody listens to is lost. The states in turn tell the hub when they enter and exit,
// so it knows the current and the previous state and tells listeners by state type.
class StateManagerProxy : public IStateComplete,
                          public ILevelResult,
                          public ILevelExit,
                          public IGameState,
                          public IGameStateListener {
public:
    engine::Event<>& OnStateCompleteEvent() override { return m_onStateCompleteEvent; }
    void OnStateComplete() override { m_onStateCompleteEvent.Raise(); }

    engine::Event<>& OnLevelCompleteEvent() override { return m_onLevelCompleteEvent; }
    engine::Event<>& OnLevelRestartEvent() override { return m_onLevelRestartEvent; }
    engine::Event<>& OnLevelFailEvent() override { return m_onLevelFailEvent; }
    void OnLevelComplete() override { m_onLevelCompleteEvent.Raise(); }
    void OnLevelRestart() override { m_onLevelRestartEvent.Raise(); }
    void OnLevelFail() override { m_onLevelFailEvent.Raise(); }

    engine::Event<>& OnReturnToMenuEvent() override { return m_onReturnToMenuEvent; }
    void OnReturnToMenu() override { m_onReturnToMenuEvent.Raise(); }

    BaseGameState* CurrentState() const override { return m_currentState; }
    BaseGameState* PreviewState() const override { return m_previewState; }

    void OnStateEnter(BaseGameState& state) override;
    void OnStateExit(BaseGameState& state) override;
    void OnStateDestroyed(BaseGameState& state) override;

    BaseGameStateEvent& StateEnterSubscribers() { return m_stateEnterSubscribers; }
    BaseGameStateEvent& StateExitSubscribers() { return m_stateExitSubscribers; }

private:
    engine::Event<> m_onStateCompleteEvent;
    engine::Event<> m_onReturnToMenuEvent;
    engine::Event<> m_onLevelCompleteEvent;
    engine::Event<> m_onLevelRestartEvent;
    engine::Event<> m_onLevelFailEvent;
    BaseGameState* m_currentState = nullptr;
    BaseGameState* m_previewState = nullptr;
    BaseGameStateEvent m_stateEnterSubscribers;
    BaseGameStateEvent m_stateExitSubscribers;
};

} // namespace Orvex::GameCore
