#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using engine::Transform;

// A fighter-sized skeleton: 72 bones in 3 chains of 24, each bone nested in the one before,
// every bone offset and turned a little so no matrix is trivial.
struct Skeleton {
    static constexpr int Chains = 3;
    static constexpr int BonesPerChain = 24;

    Skeleton()
    {
        root = &engine::SceneObject::Create("skeleton")->GetTransform();
        root->SetLocalPosition({1, 0, 2});
        root->SetLocalScale({1.1f, 1.1f, 1.1f});
        for (int chain = 0; chain < Chains; ++chain) {
            Transform* parent = root;
            for (int bone = 0; bone < BonesPerChain; ++bone) {
                Transform& next = engine::SceneObject::Create("bone", parent)->GetTransform();
                next.SetLocalPosition({0.02f * static_cast<float>(chain), 0.1f, 0.01f});
                next.SetLocalEulerAngles({3.0f, 5.0f * static_cast<float>(chain + 1), 1.0f});
                bones.push_back(&next);
                parent = &next;
            }
        }
    }

    engine::Engine engine;
    Transform* root = nullptr;
    std::vector<Transform*> bones;
};

void ReadAll(const Skeleton& skeleton)
{
    for (const Transform* bone : skeleton.bones) {
        benchmark::DoNotOptimize(bone->Position());
        benchmark::DoNotOptimize(bone->Rotation());
    }
}

// World position and rotation of every bone while nothing moves.
void BM_BoneWorldRead(benchmark::State& state)
{
    Skeleton skeleton;
    bench::AllocationCounter allocations(state);
    for (auto _ : state) ReadAll(skeleton);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(skeleton.bones.size()));
}
BENCHMARK(BM_BoneWorldRead);

// The same reads after the skeleton's root moved, as in a frame where the fighter runs.
void BM_BoneWorldReadAfterRootMove(benchmark::State& state)
{
    Skeleton skeleton;
    float x = 0.0f;
    bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        skeleton.root->SetLocalPosition({x += 0.001f, 0, 2});
        ReadAll(skeleton);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(skeleton.bones.size()));
}
BENCHMARK(BM_BoneWorldReadAfterRootMove);

// World position and rotation written to every bone, root to tip, as a pose solver does.
void BM_BoneWorldWrite(benchmark::State& state)
{
    Skeleton skeleton;
    std::vector<glm::vec3> positions;
    std::vector<glm::quat> rotations;
    for (const Transform* bone : skeleton.bones) {
        positions.push_back(bone->Position());
        rotations.push_back(bone->Rotation());
    }
    bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        for (std::size_t i = 0; i < skeleton.bones.size(); ++i) {
            skeleton.bones[i]->SetPosition(positions[i]);
            skeleton.bones[i]->SetRotation(rotations[i]);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(skeleton.bones.size()));
}
BENCHMARK(BM_BoneWorldWrite);

} // namespace
