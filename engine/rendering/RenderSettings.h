#pragma once

#include <memory>
#include <vector>

namespace engine {

class Engine;
class Texture2D;

// One baked light map: its colour, and optionally its direction and shadow-mask pictures.
struct LightmapData {
    std::shared_ptr<Texture2D> lightmapColor;
    std::shared_ptr<Texture2D> lightmapDir;
    std::shared_ptr<Texture2D> shadowMask;
};

enum class LightmapsMode { NonDirectional, CombinedDirectional };

// The drawing settings of one engine that content and camera states change: the global list of
// baked light maps and how to read them, and how far shadows reach.
class RenderSettings {
public:
    static constexpr float DefaultShadowDistance = 150.0f;

    explicit RenderSettings(Engine&) {}
    static RenderSettings& Current();

    const std::vector<LightmapData>& Lightmaps() const { return m_lightmaps; }
    void SetLightmaps(std::vector<LightmapData> lightmaps) { m_lightmaps = std::move(lightmaps); }
    LightmapsMode GetLightmapsMode() const { return m_lightmapsMode; }
    void SetLightmapsMode(LightmapsMode mode) { m_lightmapsMode = mode; }
    float ShadowDistance() const { return m_shadowDistance; }
    void SetShadowDistance(float distance) { m_shadowDistance = distance; }

private:
    std::vector<LightmapData> m_lightmaps;
    LightmapsMode m_lightmapsMode = LightmapsMode::NonDirectional;
    float m_shadowDistance = DefaultShadowDistance;
};

} // namespace engine
