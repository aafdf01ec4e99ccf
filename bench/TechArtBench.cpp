/*
 * Times four geometry and curve tools on generated input: a hull, a triangulation, a walk along a
 * curve and a batching pass over a scene of cubes. Each benchmark builds its input before its
 * timing loop, so setup stays out of the measured time, and takes the input size from
 * state.range(0), which Arg sets at the registration below it. Results go through DoNotOptimize so
 * that the compiler cannot drop the work. The two that create scene objects construct an Engine
 * first.
 */
#include "tools/bezier/BezierData.h"
#include "tools/geometry/AreaBatcher.h"
#include "tools/geometry/Convexer.h"
#include "tools/geometry/Triangulator.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"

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
        // The minus sign makes the outline run clockwise seen from +z. With 500 points, i = 125
        // gives -pi/2, the bottom of the star.
        const float angle = -2.0f * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(count);
        // The alternation needs an even count; with an odd one the last and first vertices would
        // both lie on the outer radius.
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
    // Neighbouring segments share an end point, so 100 segments need 301 points.
    for (int i = 0; i <= segments * 3; ++i) points.emplace_back(std::sin(static_cast<float>(i)), 0.0f, static_cast<float>(i));
    // Rotations and scales belong to segment ends, not to control points: 101 of each for 100
    // segments.
    path->Rotations().assign(segments + 1, glm::quat(1, 0, 0, 0));
    path->Scales().assign(segments + 1, glm::vec3(1.0f));
    Bezier::BezierTransform& curve = path->GetBezierTransform();
    const Bezier::MovementData start = curve.GetMovementData(points.front());
    // Every iteration walks from the same start, and 1e6 is far beyond the length of the curve.
    for (auto _ : state) benchmark::DoNotOptimize(curve.Move(start, 1e6f, 0.01f));
}
BENCHMARK(BM_MoveAlongPath)->Arg(100)->Unit(benchmark::kMillisecond);

// A scenery block of cubes on a 32 x 32 floor plan, batched again each time (the previous batch
// is disposed first, as the editor's button does), with UVs and pivots merged.
void BM_BatchCubes(benchmark::State& state)
{
    engine::Engine engine;
    engine::SceneObject* root = engine::SceneObject::Create("Scenery");
    auto* batcher = root->AddComponent<Geometry::AreaBatcher>();
    batcher->boundingBox = {64.0f, 4.0f, 64.0f};
    batcher->segmentCounts = {4, 1, 4};
    batcher->settings = {false, true, false, {true, 1}};
    // Called after the settings are assigned, so that it sees these values.
    batcher->OnValidate();

    const std::shared_ptr<engine::Mesh> cube = engine::Mesh::Box(glm::vec3(1.0f));
    const auto material = std::make_shared<engine::Material>(nullptr, "Rock");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* source = engine::SceneObject::Create("Cube", &root->GetTransform());
        // Column i % 32 and row i / 32, two units apart and centred on the root: cube 999 is
        // column 7, row 31, at x = -17, z = 31.
        source->GetTransform().SetLocalPosition({static_cast<float>(i % 32) * 2.0f - 31.0f, 0.0f, static_cast<float>(i / 32) * 2.0f - 31.0f});
        source->AddComponent<engine::MeshFilter>()->SetSharedMesh(cube);
        source->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({material});
    }
    for (auto _ : state) {
        batcher->Batch();
        benchmark::DoNotOptimize(batcher->Patches().size());
    }
    state.counters["patches"] = static_cast<double>(batcher->Patches().size());
}
BENCHMARK(BM_BatchCubes)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
