#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Base of the controls the player operates (buttons, toggles, sliders, drop-downs).
class Selectable : public Behaviour {
public:
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    // Its own flag is on, it is active in the hierarchy and enabled, and no canvas group above
    // forbids interaction.
    bool IsInteractable() const;

protected:
    Selectable() = default;
    void Awake() override;

private:
    bool m_interactable = true;
};

} // namespace engine
