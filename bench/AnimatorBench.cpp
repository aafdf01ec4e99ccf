/*
 * Measures the cost of a frame in which many animators share one state graph and are mostly
 * idling. Each animator sits on its own object beside an event receiver that counts the steps
 * fired by the idle loop. In the timed loop one animator per frame is triggered in turn and then
 * the whole engine steps, so looping, events and transitions all take part.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class StepCounter : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    int steps = 0;
    void OnAnimationEvent(const engine::AnimationEvent&) override { ++steps; }
};

// Idle loops and now and then turns into a short wave that plays out and returns.
std::shared_ptr<const engine::AnimatorGraph> SmallLoopingGraph()
{
    // Leaving idle needs both the wave trigger and a mood above 0, while the way back has no
    // condition but the exit time, at the end of the 0.25 clip.
    std::string error;
    auto graph = engine::AnimatorGraph::FromJson(nlohmann::ordered_json::parse(R"({
        "parameters": [{"name": "wave", "type": "trigger"}, {"name": "mood", "type": "int"}],
        "layers": [{"name": "Base Layer", "states": [
            {"name": "idle", "length": 0.5, "loop": true, "events": [{"time": 0.5, "function": "Step"}]},
            {"name": "wave", "length": 0.25}
        ], "transitions": [
            {"from": "idle", "to": "wave", "conditions": [{"parameter": "wave"},
                {"parameter": "mood", "mode": "greater", "value": 0}]},
            {"from": "wave", "to": "idle", "hasExitTime": true, "exitTime": 1}
        ]}]
    })"), error);
    return std::make_shared<const engine::AnimatorGraph>(std::move(*graph));
}

void BM_AnimatorsPerFrame(benchmark::State& state)
{
    engine::Engine engine;
    const auto graph = SmallLoopingGraph();
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("animated");
        object->AddComponent<StepCounter>();
        auto* animator = object->AddComponent<engine::Animator>();
        animator->SetGraph(graph);
        // With mood left at 0, "greater than 0" would fail and no trigger could start the wave.
        animator->SetInteger("mood", 1);
        animators.push_back(animator);
    }
    // One frame runs untimed so that first-frame work stays out of the result.
    engine.Step();
    std::size_t next = 0;
    for (auto _ : state) {
        animators[next]->SetTrigger("wave");
        // With 1000 animators, index 999 wraps to 0, so each one is triggered once in 1000 frames.
        next = (next + 1) % animators.size();
        engine.Step();
    }
    // Counts animators rather than frames: 10 iterations with 1000 animators report 10000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsPerFrame)->Arg(1000);

} // namespace
