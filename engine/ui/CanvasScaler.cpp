/*
 * Turns a screen size into a canvas scale, either a constant or one measured against the reference
 * resolution. The setters refuse sizes and factors that are not positive, which keeps the
 * divisions and logarithms here defined.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetReferenceResolution(const glm::vec2& resolution)
{
    if (resolution.x <= 0.0f || resolution.y <= 0.0f) {
        Log::Error("Canvas scaler on '{}': reference resolution {} x {} is not positive", GetSceneObject().Name(),
            resolution.x, resolution.y);
        return;
    }
    m_referenceResolution = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    m_match = std::clamp(match, 0.0f, 1.0f);
}

void CanvasScaler::SetConstantScaleFactor(float factor)
{
    if (factor <= 0.0f) {
        Log::Error("Canvas scaler on '{}': scale factor {} is not positive", GetSceneObject().Name(), factor);
        return;
    }
    m_constantScaleFactor = factor;
}

float CanvasScaler::ScaleFactorFor(const glm::vec2& screenSize) const
{
    if (m_mode == ScaleMode::ConstantPixelSize) return m_constantScaleFactor;
    // Blending logarithms averages ratios: at twice the reference width and the same height the
    // logs are 1 and 0, so match 0.5 gives about 1.41, not 1.5.
    const float logWidth = std::log2(screenSize.x / m_referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / m_referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * m_match);
}

} // namespace engine
