#include "tools/bezier/BezierData.h"
#include "tools/geometry/Convexer.h"
#include "tools/geometry/Triangulator.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <vector>

using namespace Orvex::TechArt::Tools;

namespace {

// The brute-force hull of a cloud of the size authors build in the editor.
void BM_ConvexHull(benchmark::State& state)
{
    engine::Random random(3);
    std::vector<glm::vec3> cloud;
    for (int i = 0; i < state.range(0); ++i) cloud.emplace_back(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    for (auto _ : state) benchmark::DoNotOptimize(Geometry::Convexer::BuildHull(cloud));
}
BENCHMARK(BM_ConvexHull)->Arg(60)->Unit(benchmark::kMillisecond);

// A clockwise star outline: every other vertex is a reflex corner, so each pass cuts only some ears.
void BM_TriangulateStar(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<glm::vec3> outline;
    for (int i = 0; i < count; ++i) {
        const float angle = -2.0f * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(count);
        const float radius = i % 2 == 0 ? 1.0f : 0.8f;
        outline.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius, 0.0f);
    }
    for (auto _ : state) benchmark::DoNotOptimize(Geometry::Triangulator::Execute(outline));
}
BENCHMARK(BM_TriangulateStar)->Arg(500)->Unit(benchmark::kMillisecond);

// Stepping the whole length of a long path.
void BM_MoveAlongPath(benchmark::State& state)
{
    engine::Engine engine;
    auto* path = engine::SceneObject::Create("Path")->AddComponent<Bezier::BezierData>();
    std::vector<glm::vec3>& points = path->Points();
    points.clear();
    const int segments = static_cast<int>(state.range(0));
    for (int i = 0; i <= segments * 3; ++i) points.emplace_back(std::sin(static_cast<float>(i)), 0.0f, static_cast<float>(i));
    path->Rotations().assign(segments + 1, glm::quat(1, 0, 0, 0));
    path->Scales().assign(segments + 1, glm::vec3(1.0f));
    Bezier::BezierTransform& curve = path->GetBezierTransform();
    const Bezier::MovementData start = curve.GetMovementData(points.front());
    for (auto _ : state) benchmark::DoNotOptimize(curve.Move(start, 1e6f, 0.01f));
}
BENCHMARK(BM_MoveAlongPath)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
