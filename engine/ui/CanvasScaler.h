#pragma once

#include "engine/core/Behaviour.h"

#include <glm/glm.hpp>

namespace engine {

// Sets the scale of the root canvas on its object: canvas units per screen pixel.
// With ScaleWithScreenSize the layout is authored for a reference resolution and scaled to the
// device, matching its width (match 0), its height (match 1) or a blend on a log scale between.
class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode Mode() const { return m_mode; }
    void SetMode(ScaleMode mode) { m_mode = mode; }
    const glm::vec2& ReferenceResolution() const { return m_referenceResolution; }
    // Both sides must be positive; anything else is refused with an error.
    void SetReferenceResolution(const glm::vec2& resolution);
    float MatchWidthOrHeight() const { return m_match; }
    // 0..1; values outside are clamped.
    void SetMatchWidthOrHeight(float match);
    float ConstantScaleFactor() const { return m_constantScaleFactor; }
    // Must be positive; anything else is refused with an error.
    void SetConstantScaleFactor(float factor);

    float ScaleFactorFor(const glm::vec2& screenSize) const;

private:
    ScaleMode m_mode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 m_referenceResolution{1080.0f, 1920.0f};
    float m_match = 0.0f;
    float m_constantScaleFactor = 1.0f;
};

} // namespace engine
