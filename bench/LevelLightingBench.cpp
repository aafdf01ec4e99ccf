/*
 * Times the light map set-up of a level with many renderers. The level is built as JSON in memory,
 * turned into a template and instantiated once; the loop then calls Init again and again on the
 * same component, so parsing and instantiation stay out of the time.
 */
#include "GameTypes.h"
#include "game/lighting/PrefabLightmapData.h"

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// A level template of `renderers` lit renderers spread over `lightmaps` baked light maps.
nlohmann::ordered_json LitLevel(int renderers, int lightmaps)
{
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (int i = 0; i < renderers; ++i) {
        const std::string name = fmt::format("Piece{}", i);
        // The innermost pair needs both outer braces: one makes it an object, the next puts that
        // object in a list.
        children.push_back({{"name", name}, {"components", {{{"$type", "Engine.MeshRenderer, Engine"}}}}});
        // The path must match the root's name, "Level", and the child's name above. The modulo
        // deals the maps out in turn, so with 10 maps pieces 0, 10, 20, 30 and 40 share map 0;
        // `lightmaps` must not be zero.
        records.push_back({{"renderer", {{"component", "Level/" + name}}}, {"lightmapIndex", i % lightmaps}, {"lightmapOffsetScale", {0.5, 0.5, 0, 0}}});
    }
    nlohmann::ordered_json colours = nlohmann::ordered_json::array();
    nlohmann::ordered_json directions = nlohmann::ordered_json::array();
    for (int i = 0; i < lightmaps; ++i) {
        colours.push_back(fmt::format("BenchLevel-{}_light", i));
        directions.push_back(fmt::format("BenchLevel-{}_dir", i));
    }
    return {{"name", "Level"},
        {"components",
            {{{"$type", "Game.PrefabLightmapData, Pinfray"}, {"m_RendererInfo", records}, {"m_Lightmaps", colours}, {"m_LightmapsDir", directions}}}},
        {"children", children}};
}

// What each scene load costs a woken level: its maps are found again, renderers re-pointed.
void BM_LevelLightingInit(benchmark::State& state)
{
    Pinfray::RegisterGameTypes();
    engine::Engine engine;
    std::string error;
    const auto level = engine::Template::Create(LitLevel(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))), nullptr, error);
    if (!level) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto* lighting = level->Instantiate()->GetComponent<Game::PrefabLightmapData>();
    for (auto _ : state) lighting->Init();
    // An item is one renderer, so the rate can be compared between levels of different sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The first number is the renderers and the second the light maps, which puts five renderers on
// each map.
BENCHMARK(BM_LevelLightingInit)->Args({50, 10});

} // namespace
