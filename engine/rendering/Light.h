/*
 * Holds a light's type, colour, intensity and bake result as plain data; the setters store what
 * they are given unchecked, and no lighting is computed here.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
// The numbers are explicit and do not follow the order of declaration, so keep them when
// reordering or adding entries; the same goes for MixedLightingMode.
enum class LightmapBakeType { Realtime = 4, Baked = 2, Mixed = 1 };
enum class MixedLightingMode { IndirectOnly = 0, Shadowmask = 2, Subtractive = 1 };

// How a light took part in the last bake.
struct LightBakingOutput {
    bool isBaked = false;
    LightmapBakeType lightmapBakeType = LightmapBakeType::Realtime;
    MixedLightingMode mixedLightingMode = MixedLightingMode::IndirectOnly;
    // Both this and the channel below start at -1, which is no valid index.
    int probeOcclusionLightIndex = -1;
    int occlusionMaskChannel = -1;
};

class Light final : public Behaviour {
public:
    LightType Type() const { return m_type; }
    void SetType(LightType type) { m_type = type; }
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    float Intensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }
    const LightBakingOutput& BakingOutput() const { return m_bakingOutput; }
    void SetBakingOutput(const LightBakingOutput& output) { m_bakingOutput = output; }

private:
    LightType m_type = LightType::Directional;
    Color m_color = Color::White();
    float m_intensity = 1.0f;
    LightBakingOutput m_bakingOutput;
};

} // namespace engine
