/*
 * Measures building a 200-object menu from a template and destroying it again. The template is
 * generated as JSON and parsed once before the loop; each iteration then instantiates it through a
 * container that supplies the theme. The tiles exercise the three kinds of set-up work: a plain
 * text field, a reference to another object and an injected pointer.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefCodec.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injector.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

struct Theme {
    int accent = 1;
};

class Tile : public engine::Behaviour {
public:
    std::string caption;
    engine::Ref<engine::SceneObject> group;
    Theme* theme = nullptr;

    void Inject(engine::Injector& in) override { in.Get(theme); }

    static const engine::FieldTable<Tile>& Fields()
    {
        // Built on the first call and shared afterwards. The names given here must match the keys
        // that the template writes into each tile's component.
        static const auto table = engine::FieldTable<Tile>{}.Add("Caption", &Tile::caption).Add("Group", &Tile::group);
        return table;
    }
};

// A menu of 200 objects: a root, 10 groups and 189 tiles, each tile pointing at its group.
nlohmann::ordered_json MenuTemplate()
{
    using Json = nlohmann::ordered_json;
    constexpr int Groups = 10;
    constexpr int Tiles = 189;
    Json groups = Json::array();
    for (int g = 0; g < Groups; ++g) groups.push_back({{"name", fmt::format("Group{}", g)}, {"children", Json::array()}});
    for (int t = 0; t < Tiles; ++t) {
        // Deals the tiles out in turn: tile 23 goes to Group3. As 189 is 18 * 10 + 9, groups 0 to
        // 8 get 19 tiles and group 9 gets 18.
        const int g = t % Groups;
        groups[g]["children"].push_back({{"name", fmt::format("Tile{}", t)},
            {"transform", {{"position", {t, 0, 0}}}},
            {"components", {{{"$type", "Bench.Tile, Bench"}, {"Caption", fmt::format("tile {}", t)},
                               {"Group", {{"object", fmt::format("Menu/Group{}", g)}}}}}}});
    }
    return {{"name", "Menu"}, {"children", groups}};
}

void BM_InstantiateTemplateOf200Objects(benchmark::State& state)
{
    engine::Engine engine;
    // The two names together make up the "$type" text "Bench.Tile, Bench" used in the template, so
    // change them in both places.
    engine::ComponentRegistry::Global().Register<Tile, engine::Behaviour>("Bench.Tile", "Bench");
    Theme theme;
    engine::DiContainer container;
    container.Bind<Theme>().FromInstance(&theme);
    std::string error;
    const std::shared_ptr<engine::Template> menu = engine::Template::Create(MenuTemplate(), nullptr, error);
    // A null template means creation failed; the benchmark then reports the error text instead of
    // a time.
    if (!menu) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        engine::SceneObject* instance = menu->Instantiate(container);
        benchmark::DoNotOptimize(instance);
        // Destruction is inside the timed loop, so the result covers both halves, and menus don't
        // pile up from one iteration to the next.
        engine.DestroyImmediate(*instance);
    }
}
BENCHMARK(BM_InstantiateTemplateOf200Objects)->Unit(benchmark::kMicrosecond);

} // namespace
