#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A push button. A click reaches the listeners in the order they were added, only while the
// button is interactable (see Selectable::IsInteractable). Listeners added during a click wait for
// the next one; listeners removed during a click are skipped when their turn has not come yet.
class Button final : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return m_onClick; }

    // What a tap on the button does; tests and drivers call it directly. False when the button
    // is not interactable and nothing was called.
    bool Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }

private:
    UiEvent<> m_onClick;
};

} // namespace engine
