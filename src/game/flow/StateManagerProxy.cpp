/*
 * Tracks the current and previous loop state as states enter, exit and are destroyed. The pointers
 * change before subscribers are called, so a listener that asks the hub already sees the new
 * situation.
 */
#include "game/flow/StateManagerProxy.h"

namespace Orvex::GameCore {

void StateManagerProxy::OnStateEnter(BaseGameState& state)
{
    m_currentState = &state;
    m_stateEnterSubscribers.CallEvent(state);
}

void StateManagerProxy::OnStateExit(BaseGameState& state)
{
    // During an overlapping transition the next state is current already.
    if (m_currentState == &state) m_currentState = nullptr;
    m_previewState = &state;
    m_stateExitSubscribers.CallEvent(state);
}

void StateManagerProxy::OnStateDestroyed(BaseGameState& state)
{
    if (m_currentState == &state) m_currentState = nullptr;
    if (m_previewState == &state) m_previewState = nullptr;
}

} // namespace Orvex::GameCore
