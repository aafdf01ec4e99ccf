#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off switch. Listeners hear every change of the value (not a set to the same value),
// with the rules of UiEvent.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { m_isOn = on; }
    UiEvent<bool>& OnValueChanged() { return m_onValueChanged; }

    // A tap: flips the value while the toggle is interactable; false otherwise.
    bool Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }

private:
    bool m_isOn = false;
    UiEvent<bool> m_onValueChanged;
};

} // namespace engine
