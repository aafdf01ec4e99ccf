/*
 * Merges a template's baked light maps into the engine's global list and makes its renderers and
 * lights use them. Init() works on a copy of the list, reuses the entries already there, appends
 * the rest, and keeps a table from template index to global index. ApplyRendererInfo() uses that
 * table for each renderer record, and the merged list then replaces the global one. Running it
 * again is expected: it happens on waking and after scene loads while the component is enabled.
 */
#include "game/lighting/PrefabLightmapData.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/TextureCodec.h"
#include "engine/serialization/codecs/GlmCodecs.h"

#include <algorithm>

namespace Game {

const engine::FieldTable<PrefabLightmapData::RendererInfo>& PrefabLightmapData::RendererInfo::Fields()
{
    static const auto table = engine::FieldTable<RendererInfo>{}
                                  .Add("renderer", &RendererInfo::renderer)
                                  .Add("lightmapIndex", &RendererInfo::lightmapIndex)
                                  .Add("lightmapOffsetScale", &RendererInfo::lightmapOffsetScale);
    return table;
}

const engine::FieldTable<PrefabLightmapData::LightInfo>& PrefabLightmapData::LightInfo::Fields()
{
    static const auto table = engine::FieldTable<LightInfo>{}
                                  .Add("light", &LightInfo::light)
                                  .Add("lightmapBaketype", &LightInfo::lightmapBaketype)
                                  .Add("mixedLightingMode", &LightInfo::mixedLightingMode);
    return table;
}

const engine::FieldTable<PrefabLightmapData>& PrefabLightmapData::Fields()
{
    static const auto table = engine::FieldTable<PrefabLightmapData>{}
                                  .Add("m_RendererInfo", &PrefabLightmapData::m_RendererInfo)
                                  .Add("m_Lightmaps", &PrefabLightmapData::m_Lightmaps)
                                  .Add("m_LightmapsDir", &PrefabLightmapData::m_LightmapsDir)
                                  .Add("m_ShadowMasks", &PrefabLightmapData::m_ShadowMasks)
                                  .Add("m_LightInfo", &PrefabLightmapData::m_LightInfo);
    return table;
}

void PrefabLightmapData::OnEnable()
{
    // Awake() has already merged once; this connection repeats it for later scene loads until
    // OnDisable() releases it.
    m_sceneLoadedConnection
        = engine::Engine::Current().Scenes().SceneLoaded.Connect(*this, [this](engine::Scene&, engine::LoadSceneMode) { Init(); });
}

void PrefabLightmapData::Init()
{
    // With no renderer records the whole merge is skipped, so the global list, the mode and the
    // recorded lights stay untouched.
    if (m_RendererInfo.empty()) return;
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    std::vector<engine::LightmapData> merged = settings.Lightmaps();
    // Fixed before anything is appended, so the search below covers just the entries that were
    // there at the start.
    const std::size_t known = merged.size();

    // Example: the global list is A, B, C and the template has B, X. B is found at 1, X is
    // appended at 3, and the table becomes 1, 3.
    std::vector<int> offsetIndex(m_Lightmaps.size());
    for (std::size_t i = 0; i < m_Lightmaps.size(); ++i) {
        // Several matches: the last one wins.
        int found = -1;
        for (std::size_t g = 0; g < known; ++g)
            if (merged[g].lightmapColor == m_Lightmaps[i]) found = static_cast<int>(g);
        if (found < 0) {
            found = static_cast<int>(merged.size());
            // Just new entries take the template's direction map and shadow mask; a reused entry
            // keeps what it has.
            merged.push_back({m_Lightmaps[i], Matching(m_LightmapsDir, i), Matching(m_ShadowMasks, i)});
        }
        offsetIndex[i] = found;
    }

    // The mode is global, not per template: a single missing direction map here selects
    // NonDirectional for the whole list.
    settings.SetLightmapsMode(HasAllDirectionMaps() ? engine::LightmapsMode::CombinedDirectional : engine::LightmapsMode::NonDirectional);
    ApplyRendererInfo(m_RendererInfo, offsetIndex, m_LightInfo);
    // The list is moved away here, so this has to stay its last use. The indices handed out above
    // refer to this list, not to the one it replaces.
    settings.SetLightmaps(std::move(merged));
}

void PrefabLightmapData::ApplyRendererInfo(
    const std::vector<RendererInfo>& infos, const std::vector<int>& lightmapOffsetIndex, const std::vector<LightInfo>& lightsInfo)
{
    for (const RendererInfo& info : infos) {
        engine::Renderer* renderer = info.renderer.Get();
        // A record whose renderer is gone is skipped, which also lets GlobalLightmapIndex() use
        // the renderer's name without a check.
        if (!renderer) continue;
        renderer->SetLightmapIndex(GlobalLightmapIndex(info, lightmapOffsetIndex));
        renderer->SetLightmapScaleOffset(info.lightmapOffsetScale);
        RebindShaders(*renderer);
    }
    for (const LightInfo& info : lightsInfo) {
        engine::Light* light = info.light.Get();
        if (!light) continue;
        // The records keep both enums as plain ints, so the stored numbers have to match the
        // engine's enum values.
        light->SetBakingOutput({true, static_cast<engine::LightmapBakeType>(info.lightmapBaketype),
            static_cast<engine::MixedLightingMode>(info.mixedLightingMode), 0, 0});
    }
}

int PrefabLightmapData::GlobalLightmapIndex(const RendererInfo& info, const std::vector<int>& lightmapOffsetIndex)
{
    // With a table of 1, 3, record index 1 gives 3. Index 2, or the default -1, is out of range
    // and gives -1 after the error is logged.
    if (info.lightmapIndex >= 0 && static_cast<std::size_t>(info.lightmapIndex) < lightmapOffsetIndex.size())
        return lightmapOffsetIndex[static_cast<std::size_t>(info.lightmapIndex)];
    engine::Log::Error("PrefabLightmapData: renderer '{}' has light-map index {} but the template has {} light maps; it stays unlit",
        info.renderer->GetSceneObject().Name(), info.lightmapIndex, lightmapOffsetIndex.size());
    return -1;
}

void PrefabLightmapData::RebindShaders(const engine::Renderer& renderer)
{
    // Materials of loaded content take the engine's own shader of the same name.
    for (const auto& material : renderer.SharedMaterials()) {
        if (!material || !material->GetShader()) continue;
        // When no shader of that name is found, the material keeps its own. The materials are
        // shared, so the change reaches other renderers that use them.
        if (auto shader = engine::Shader::Find(material->GetShader()->Name())) material->SetShader(std::move(shader));
    }
}

std::shared_ptr<engine::Texture2D> PrefabLightmapData::Matching(const TextureList& textures, std::size_t index) const
{
    // Lists of different length cannot be paired by index, so then no entry is used at all, not
    // even for the indices both have.
    return textures.size() == m_Lightmaps.size() ? textures[index] : nullptr;
}

bool PrefabLightmapData::HasAllDirectionMaps() const
{
    return m_LightmapsDir.size() == m_Lightmaps.size() && std::ranges::none_of(m_LightmapsDir, [](const auto& texture) { return !texture; });
}

} // namespace Game
