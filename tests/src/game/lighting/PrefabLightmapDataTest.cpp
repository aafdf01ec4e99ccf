/*
 * Checks how a level template's baked lighting reaches the engine's global render settings when a
 * copy wakes. Each test builds a JSON template, instantiates it through the fixture and then reads
 * the global light-map list, the light-map mode, and the indices given to renderers and lamps. The
 * list is shared by all copies, so a template's own map numbers are shifted to wherever its maps
 * stand in that list. Later tests cover missing maps, repeated copies, scene loads, bad indices
 * and the replacement of material shaders.
 */
#include "GameTypes.h"
#include "game/lighting/PrefabLightmapData.h"

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/log/LogCapture.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/Texture2D.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

using Game::PrefabLightmapData;

// A level template with two lit renderers over two light maps and a baked lamp; `lighting`
// replaces members of its PrefabLightmapData.
nlohmann::ordered_json LevelTemplate(const nlohmann::ordered_json& lighting = nlohmann::ordered_json::object())
{
    // Floor uses map 1 and Wall map 0, the reverse of their order in the list, so a mix-up between
    // record position and map index would show. This object must stay the first component and
    // Floor the first record, since a later test edits them by position.
    nlohmann::ordered_json data = {{"$type", "Game.PrefabLightmapData, Pinfray"},
        {"m_RendererInfo",
            {{{"renderer", {{"component", "Level/Floor"}}}, {"lightmapIndex", 1}, {"lightmapOffsetScale", {0.5, 0.5, 0.25, 0}}},
                {{"renderer", {{"component", "Level/Wall"}}}, {"lightmapIndex", 0}, {"lightmapOffsetScale", {1, 1, 0, 0}}}}},
        {"m_Lightmaps", {"Level-0_light", "Level-1_light"}}, {"m_LightmapsDir", {"Level-0_dir", "Level-1_dir"}},
        {"m_ShadowMasks", {"Level-0_mask", "Level-1_mask"}},
        {"m_LightInfo", {{{"light", {{"component", "Level/Lamp"}}}, {"lightmapBaketype", 1}, {"mixedLightingMode", 2}}}}};
    // The update swaps whole top-level members and does not merge inside them: passing a one-entry
    // m_LightmapsDir leaves one direction map, not two.
    data.update(lighting);
    return {{"name", "Level"}, {"components", {data}},
        {"children",
            {{{"name", "Floor"}, {"components", {{{"$type", "Engine.MeshRenderer, Engine"}}}}},
                {{"name", "Wall"}, {"components", {{{"$type", "Engine.MeshRenderer, Engine"}}}}},
                {{"name", "Lamp"}, {"components", {{{"$type", "Engine.Light, Engine"}}}}}}}};
}

class PrefabLightmapDataTest : public ::testing::Test {
protected:
    PrefabLightmapDataTest()
    {
        // The game types must be registered before a template naming Game.PrefabLightmapData is
        // created. The build list gets one empty scene so that tests can cause a scene load
        // without adding any lighting of its own.
        Pinfray::RegisterGameTypes();
        engine.Scenes().SetBuildList({{"Lighting", [](engine::Scene&) {}}});
    }

    // A woken copy of the template.
    engine::SceneObject* Instantiate(const nlohmann::ordered_json& document)
    {
        // Returns null after a recorded failure when the document is rejected. The template is
        // kept in the fixture so that it outlives this call.
        std::string error;
        templates.push_back(engine::Template::Create(document, nullptr, error));
        EXPECT_TRUE(templates.back()) << error;
        return templates.back() ? templates.back()->Instantiate() : nullptr;
    }

    static engine::Renderer& RendererOf(engine::SceneObject& level, const char* child)
    {
        // The child must exist and carry a MeshRenderer, as nothing here checks for null.
        return *level.GetTransform().Find(child)->GetSceneObject().GetComponent<engine::MeshRenderer>();
    }

    engine::RenderSettings& Settings() { return engine.Extension<engine::RenderSettings>(); }

    engine::Engine engine;
    // Declared after the engine, so the templates are released before the engine is destroyed.
    std::vector<std::shared_ptr<engine::Template>> templates;
};

TEST_F(PrefabLightmapDataTest, WakingMergesTheLightMapsAndPointsRenderersAndLightsAtThem)
{
    // One light map of someone else's already in the list: the template's go after it.
    Settings().SetLightmaps({{std::make_shared<engine::Texture2D>(1, 1), nullptr, nullptr}});
    engine::SceneObject* level = Instantiate(LevelTemplate());

    const auto& lightmaps = Settings().Lightmaps();
    // One foreign map plus two from the template. The template's maps start at 1, so its local
    // index 1 becomes global 2 for Floor and its local 0 becomes 1 for Wall.
    ASSERT_EQ(lightmaps.size(), 3u);
    EXPECT_EQ(lightmaps[1].lightmapColor->Name(), "Level-0_light");
    EXPECT_EQ(lightmaps[2].lightmapDir->Name(), "Level-1_dir");
    EXPECT_EQ(lightmaps[2].shadowMask->Name(), "Level-1_mask");
    EXPECT_EQ(Settings().GetLightmapsMode(), engine::LightmapsMode::CombinedDirectional);

    EXPECT_EQ(RendererOf(*level, "Floor").LightmapIndex(), 2);
    EXPECT_EQ(RendererOf(*level, "Floor").LightmapScaleOffset(), glm::vec4(0.5f, 0.5f, 0.25f, 0.0f));
    EXPECT_EQ(RendererOf(*level, "Wall").LightmapIndex(), 1);

    const engine::LightBakingOutput& baked = level->GetTransform().Find("Lamp")->GetSceneObject().GetComponent<engine::Light>()->BakingOutput();
    // The record's baketype 1 has to arrive as Mixed and its mixed mode 2 as Shadowmask. The
    // record names no occlusion index or channel, and both are expected to be 0.
    EXPECT_TRUE(baked.isBaked);
    EXPECT_EQ(baked.lightmapBakeType, engine::LightmapBakeType::Mixed);
    EXPECT_EQ(baked.mixedLightingMode, engine::MixedLightingMode::Shadowmask);
    EXPECT_EQ(baked.probeOcclusionLightIndex, 0);
    EXPECT_EQ(baked.occlusionMaskChannel, 0);
}

TEST_F(PrefabLightmapDataTest, WithoutRendererRecordsNothingChanges)
{
    // The mode starts as CombinedDirectional and the direction list is empty, which with renderer
    // records present would turn the mode to NonDirectional. The unchanged mode therefore shows
    // that waking stopped before touching any setting, although two colour maps are still listed.
    Settings().SetLightmapsMode(engine::LightmapsMode::CombinedDirectional);
    Instantiate(LevelTemplate({{"m_RendererInfo", nlohmann::ordered_json::array()}, {"m_LightmapsDir", nlohmann::ordered_json::array()}}));
    EXPECT_TRUE(Settings().Lightmaps().empty());
    EXPECT_EQ(Settings().GetLightmapsMode(), engine::LightmapsMode::CombinedDirectional);
}

TEST_F(PrefabLightmapDataTest, MissingDirectionMapsMakeTheModeNonDirectional)
{
    struct Case {
        const char* name;
        nlohmann::ordered_json directions;
        bool firstKeepsItsDirection;
    };
    // A list shorter than the colour maps is dropped as a whole, so even the first record loses
    // its direction map. A list of full length with one empty entry loses only that entry. Either
    // way the mode falls back.
    const Case cases[] = {
        {"one entry short", {"Level-0_dir"}, false},
        {"one empty entry", {"Level-0_dir", ""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one engine, so the list is emptied to make the records start at 0 again,
        // and the mode is set to directional so that NonDirectional can only come from this
        // waking.
        Settings().SetLightmaps({});
        Settings().SetLightmapsMode(engine::LightmapsMode::CombinedDirectional);
        Instantiate(LevelTemplate({{"m_LightmapsDir", c.directions}, {"m_ShadowMasks", {"Level-0_mask"}}}));
        const auto& lightmaps = Settings().Lightmaps();
        ASSERT_EQ(lightmaps.size(), 2u);
        EXPECT_EQ(Settings().GetLightmapsMode(), engine::LightmapsMode::NonDirectional);
        EXPECT_EQ(lightmaps[0].lightmapDir != nullptr, c.firstKeepsItsDirection);
        EXPECT_EQ(lightmaps[1].lightmapDir, nullptr);
        // Shadow masks one short: none for any record.
        EXPECT_EQ(lightmaps[0].shadowMask, nullptr);
    }
}

TEST_F(PrefabLightmapDataTest, SceneLoadsAndSecondCopiesLeaveOneGlobalRecordPerLightMap)
{
    engine::SceneObject* first = Instantiate(LevelTemplate());
    Instantiate(LevelTemplate());
    // By now both copies have woken, and the scene load gives them another occasion to merge. The
    // list must still hold two records, and Floor must keep index 1 instead of being moved to a
    // repeated pair further on.
    engine.Scenes().LoadSceneAsync("Lighting");
    engine.Step();
    engine.Step();
    EXPECT_EQ(Settings().Lightmaps().size(), 2u);
    EXPECT_EQ(RendererOf(*first, "Floor").LightmapIndex(), 1);

    // A switched-off template no longer answers scene loads.
    first->SetActive(false);
    // With the list emptied, any merge becomes visible. The two maps counted below can only come
    // from the second copy, since the first is inactive.
    Settings().SetLightmaps({});
    engine.Scenes().LoadSceneAsync("Lighting");
    engine.Step();
    engine.Step();
    EXPECT_EQ(Settings().Lightmaps().size(), 2u) << "the second copy merged its maps again";
}

TEST_F(PrefabLightmapDataTest, AnIndexOutsideTheTemplatesLightMapsLeavesTheRendererUnlit)
{
    // The two nearest invalid values: one below the first map, and one past the last of the
    // template's two maps.
    for (const int index : {-1, 2}) {
        SCOPED_TRACE(index);
        engine::LogCapture log;
        nlohmann::ordered_json document = LevelTemplate();
        // Component 0 is the lighting data and record 0 is Floor, so Wall keeps its valid index
        // and shows that one bad record does not stop the others.
        document["components"][0]["m_RendererInfo"][0]["lightmapIndex"] = index;
        engine::SceneObject* level = Instantiate(document);
        EXPECT_EQ(RendererOf(*level, "Floor").LightmapIndex(), -1);
        // Still 0 on the second pass, because the second copy finds its maps already in the global
        // list and adds none.
        EXPECT_EQ(RendererOf(*level, "Wall").LightmapIndex(), 0);
        EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "renderer 'Floor' has light-map index"));
    }
}

TEST_F(PrefabLightmapDataTest, MaterialsTakeTheEnginesShaderOfTheirNameAndKeepUnknownOnes)
{
    // Two separate shader objects carry the same name, but only this one is registered. The
    // material starts with the other, so the pointer comparison at the end can tell whether it was
    // swapped.
    auto known = std::make_shared<engine::Shader>("Pinfray/LitBaked");
    engine::Shader::Register(known);
    auto loadedCopy = std::make_shared<engine::Material>(std::make_shared<engine::Shader>("Pinfray/LitBaked"));
    auto unknownShader = std::make_shared<engine::Shader>("Artist/Custom");
    auto unknown = std::make_shared<engine::Material>(unknownShader);

    engine::SceneObject* object = engine::SceneObject::Create("Floor");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // The empty slot in the middle checks that a null material is passed over and the one after it
    // is still handled.
    renderer->SetSharedMaterials({loadedCopy, nullptr, unknown});
    // The second argument maps a template's local light-map index to the global one: the record
    // says 0, entry 0 is 3, so the renderer gets 3.
    PrefabLightmapData::ApplyRendererInfo({{renderer, 0, glm::vec4(1.0f)}}, {3}, {});

    EXPECT_EQ(renderer->LightmapIndex(), 3);
    EXPECT_EQ(loadedCopy->GetShader(), engine::Shader::Find("Pinfray/LitBaked"));
    EXPECT_EQ(unknown->GetShader(), unknownShader);
}

} // namespace
