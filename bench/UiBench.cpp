/*
 * Times layout, hit testing and an idle frame on a canvas that holds a grid of tiles. Each
 * benchmark constructs its Engine, builds the tree with state.range(0) tiles, and only then enters
 * its timing loop. The raycast and idle benchmarks also step the engine once beforehand, which
 * keeps the work of the first frame out of the measurement.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

namespace {

using engine::RectTransform;

// A shop page: a grid of tiles, each a background, an icon and a price label.
RectTransform* MakeShopGrid(RectTransform* canvas, int tiles)
{
    RectTransform* grid = RectTransform::Create("grid", canvas);
    grid->SetSizeDelta({1000, 1800});
    grid->GetSceneObject().AddComponent<engine::GridLayoutGroup>()->SetCellSize({300, 300});
    for (int i = 0; i < tiles; ++i) {
        RectTransform* tile = RectTransform::Create("tile", grid);
        tile->GetSceneObject().AddComponent<engine::Image>();
        RectTransform::Create("icon", tile)->GetSceneObject().AddComponent<engine::Image>();
        RectTransform::Create("price", tile)->GetSceneObject().AddComponent<engine::Text>()->SetText("250 <sprite name=coin>");
    }
    return grid;
}

// Created without a parent, so the canvas is the root under which the grid is built.
RectTransform* MakeCanvas()
{
    RectTransform* canvas = RectTransform::Create("canvas");
    canvas->GetSceneObject().AddComponent<engine::Canvas>();
    return canvas;
}

// Forces the layout of the grid on each iteration although nothing has changed in between; one
// item is one tile.
void BM_RebuildShopGrid(benchmark::State& state)
{
    engine::Engine engine;
    RectTransform* grid = MakeShopGrid(MakeCanvas(), static_cast<int>(state.range(0)));
    for (auto _ : state) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RebuildShopGrid)->Arg(100);

// Casts the same point each time. An item here is one graphic, and a tile has three, so 100 tiles
// count as 300 items per iteration.
void BM_RaycastOverShopGrid(benchmark::State& state)
{
    engine::Engine engine;
    MakeShopGrid(MakeCanvas(), static_cast<int>(state.range(0)));
    engine.Step();
    for (auto _ : state) benchmark::DoNotOptimize(engine::GraphicRaycaster::Raycast({540, 960}));
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}
BENCHMARK(BM_RaycastOverShopGrid)->Arg(100);

// A frame with a settled user interface: the canvas refits and nothing is rebuilt.
void BM_FrameWithIdleShopGrid(benchmark::State& state)
{
    engine::Engine engine;
    MakeShopGrid(MakeCanvas(), static_cast<int>(state.range(0)));
    engine.Step();
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_FrameWithIdleShopGrid)->Arg(100);

} // namespace
