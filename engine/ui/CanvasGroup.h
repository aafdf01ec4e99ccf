#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class SceneObject;

// Fades, locks or lets the pointer through a whole branch of the user interface at once. Its
// settings apply to its own object and everything below it, combined with the groups above;
// a disabled group has no effect.
class CanvasGroup final : public Behaviour {
public:
    float Alpha() const { return m_alpha; }
    // 0..1; values outside are clamped.
    void SetAlpha(float alpha);
    // When off, the selectables below ignore clicks (they still catch the pointer).
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    // When off, the graphics below let the pointer through to whatever lies beneath.
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

    // No enabled group on the object or above it is non-interactable.
    static bool AllowsInteraction(const SceneObject& object);
    // The product of the alphas of the enabled groups on the object and above it.
    static float CombinedAlpha(const SceneObject& object);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

} // namespace engine
