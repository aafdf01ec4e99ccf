#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Texture2D.h"
#include "engine/serialization/FieldTable.h"

#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace Game {

// Level templates are instantiated rather than opened as scenes, so their baked light maps would
// never reach the engine's global list. This carries them and merges them in at wake-up and
// after every scene load, pointing the template's renderers and baked lights at them.
class PrefabLightmapData : public engine::Behaviour {
public:
    struct RendererInfo {
        engine::Ref<engine::Renderer> renderer;
        int lightmapIndex = -1; // into m_Lightmaps
        glm::vec4 lightmapOffsetScale{1.0f, 1.0f, 0.0f, 0.0f};

        static const engine::FieldTable<RendererInfo>& Fields();
    };

    struct LightInfo {
        engine::Ref<engine::Light> light;
        int lightmapBaketype = 0;
        int mixedLightingMode = 0;

        static const engine::FieldTable<LightInfo>& Fields();
    };

    static const engine::FieldTable<PrefabLightmapData>& Fields();

    void Init();
    // lightmapOffsetIndex translates a record's index into m_Lightmaps to the global list.
    static void ApplyRendererInfo(
        const std::vector<RendererInfo>& infos, const std::vector<int>& lightmapOffsetIndex, const std::vector<LightInfo>& lightsInfo);

    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override { m_sceneLoadedConnection.Release(); }

private:
    using TextureList = std::vector<std::shared_ptr<engine::Texture2D>>;

    static int GlobalLightmapIndex(const RendererInfo& info, const std::vector<int>& lightmapOffsetIndex);
    static void RebindShaders(const engine::Renderer& renderer);
    // The entry of a list matching m_Lightmaps one for one, else none.
    std::shared_ptr<engine::Texture2D> Matching(const TextureList& textures, std::size_t index) const;
    bool HasAllDirectionMaps() const;

    std::vector<RendererInfo> m_RendererInfo;
    TextureList m_Lightmaps;
    TextureList m_LightmapsDir;
    TextureList m_ShadowMasks;
    std::vector<LightInfo> m_LightInfo;
    engine::Connection m_sceneLoadedConnection;
};

} // namespace Game
