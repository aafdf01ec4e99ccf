/*
 * Holds an on/off value, stored before listeners are called so they read the new state.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on)
{
    if (on == m_isOn) return;
    m_isOn = on;
    m_onValueChanged.Invoke(on);
}

bool Toggle::Click()
{
    if (!IsInteractable()) return false;
    SetIsOn(!m_isOn);
    return true;
}

} // namespace engine
