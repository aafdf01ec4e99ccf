/*
 * Measures what a whole engine frame costs, from an empty engine up to thousands of behaviours,
 * waiting routines or canvas items. Each benchmark fills its scene first and then times nothing
 * but the engine's step, so the empty frame shows the fixed part of the others. The components do
 * next to no work, which leaves mainly the engine's own overhead in the figures.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace {

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// Looks a sibling component up every frame, as game code often does.
class Follower : public engine::Behaviour {
public:
    float width = 0.0f;

protected:
    void Update() override
    {
        // Adding to the width makes use of the lookup's result; an object without a rectangle is
        // passed over.
        if (auto* rect = GetComponent<engine::RectTransform>()) width += rect->SizeDelta().x;
    }
};

engine::Routine WaitFrames()
{
    // Never finishes: it waits again each time it resumes, so the number of live routines stays
    // the same for the whole measurement.
    for (;;) co_await engine::NextFrame{};
}

void BM_EmptyFrame(benchmark::State& state)
{
    engine::Engine engine;
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithBehaviours(benchmark::State& state)
{
    engine::Engine engine;
    for (int i = 0; i < state.range(0); ++i) engine::SceneObject::Create("ticker")->AddComponent<Ticker>();
    // Runs the first frame of the new behaviours before counting and timing begin.
    engine.Step();
    bench::AllocationCounter allocations(state);
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(100)->Arg(1000)->Arg(10000);

void BM_FrameWithRoutines(benchmark::State& state)
{
    engine::Engine engine;
    auto* host = engine::SceneObject::Create("host")->AddComponent<Ticker>();
    // All routines hang on one host, so the result reflects the number of routines and not of
    // objects.
    for (int i = 0; i < state.range(0); ++i) host->StartRoutine(WaitFrames());
    // Created after the set-up, so the set-up's allocations fall outside its lifetime.
    bench::AllocationCounter allocations(state);
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRoutines)->Arg(10000);

// A screen of user-interface objects under one canvas, each with a behaviour that looks up its
// rectangle every frame; nothing on the screen changes.
void BM_FrameWithCanvasObjects(benchmark::State& state)
{
    engine::Engine engine;
    engine::SceneObject* screen = engine::SceneObject::Create("screen");
    screen->AddComponent<engine::Canvas>();
    // Nothing here adds a rectangle to the screen by hand: the lookup relies on the canvas having
    // brought one, so the canvas must be added first.
    auto& root = *screen->GetComponent<engine::RectTransform>();
    for (int i = 0; i < state.range(0); ++i) {
        engine::RectTransform* rect = engine::RectTransform::Create("item", &root);
        rect->GetSceneObject().AddComponent<engine::Image>();
        rect->GetSceneObject().AddComponent<Follower>();
    }
    // Two untimed frames let the new items settle, leaving the loop to measure a screen at rest.
    engine.StepFrames(2);
    bench::AllocationCounter allocations(state);
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithCanvasObjects)->Arg(100)->Arg(1000)->Arg(10000);

} // namespace
