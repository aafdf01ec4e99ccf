#include "BenchRatios.h"
#include "StrikeStage.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/rendering/Mesh.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace {

using BenchStages::StrikeStage;

// One live collider of the strike stage: its shape and its world pose at every frame of a run.
struct ColliderTrack {
    engine::ColliderShape shape;
    glm::vec3 scale{1.0f};
    bool trigger = false;
    std::vector<btTransform> poses;
};

std::vector<engine::Collider*> LiveColliders(engine::Engine& engine)
{
    std::vector<engine::Collider*> live;
    const auto collect = [&live](const engine::Scene& scene) {
        for (const engine::SceneObject* root : scene.RootObjects())
            for (engine::Collider* collider : root->GetComponentsInChildren<engine::Collider>())
                if (collider->IsActiveAndEnabled()) live.push_back(collider);
    };
    for (int i = 0; i < engine.Scenes().SceneCount(); ++i) collect(*engine.Scenes().GetSceneAt(i));
    collect(engine.Scenes().KeepAliveScene());
    return live;
}

btTransform PoseOf(const engine::Collider& collider)
{
    const engine::Transform& transform = collider.GetTransform();
    const glm::vec3 centre = transform.TransformPoint(collider.Shape().center);
    const glm::quat rotation = transform.Rotation();
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), btVector3(centre.x, centre.y, centre.z));
}

// The shape as Bullet's own, sized by the object's scale.
std::unique_ptr<btCollisionShape> BulletShape(const ColliderTrack& track)
{
    const engine::ColliderShape& shape = track.shape;
    const glm::vec3 scale = glm::abs(track.scale);
    switch (shape.kind) {
    case engine::ColliderShape::Kind::Box: {
        const glm::vec3 half = shape.size * scale * 0.5f;
        return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    }
    case engine::ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(shape.radius * glm::max(scale.x, glm::max(scale.y, scale.z)));
    case engine::ColliderShape::Kind::Capsule: {
        const int axis = glm::clamp(shape.direction, 0, 2);
        const float radius = shape.radius * glm::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        const float cylinder = glm::max(shape.height * scale[axis] - 2.0f * radius, 0.0f);
        if (shape.direction == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        if (shape.direction == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    case engine::ColliderShape::Kind::ConvexMesh: {
        auto hull = std::make_unique<btConvexHullShape>();
        if (shape.mesh)
            for (const glm::vec3& vertex : shape.mesh->Vertices()) hull->addPoint(btVector3(vertex.x * scale.x, vertex.y * scale.y, vertex.z * scale.z), false);
        hull->recalcLocalAabb();
        return hull;
    }
    }
    return std::make_unique<btSphereShape>(0.1f);
}

// Records one run of the strike: every live collider's shape and pose, frame by frame.
std::vector<ColliderTrack> RecordRun(StrikeStage& stage)
{
    const std::vector<engine::Collider*> colliders = LiveColliders(stage.engine);
    std::vector<ColliderTrack> tracks;
    for (const engine::Collider* collider : colliders)
        tracks.push_back({collider->Shape(), collider->GetTransform().LossyScale(), collider->IsTrigger(), {}});
    for (int frame = 0; frame < StrikeStage::FramesPerRun; ++frame) {
        stage.engine.Step();
        for (std::size_t i = 0; i < colliders.size(); ++i) tracks[i].poses.push_back(PoseOf(*colliders[i]));
    }
    return tracks;
}

// The strike's colliders straight in Bullet, each a kinematic body replaying its recorded run
// (triggers without contact response): the floor of what the strike frame costs in physics.
void BM_StrikeFrameBulletFloor(benchmark::State& state)
{
    const std::vector<ColliderTrack> tracks = [] {
        StrikeStage stage;
        return RecordRun(stage);
    }();
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity({0, -9.81f, 0});
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (const ColliderTrack& track : tracks) {
        shapes.push_back(BulletShape(track));
        bodies.push_back(std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, shapes.back().get())));
        btRigidBody& body = *bodies.back();
        int flags = btCollisionObject::CF_KINEMATIC_OBJECT;
        if (track.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        body.setCollisionFlags(body.getCollisionFlags() | flags);
        body.setActivationState(DISABLE_DEACTIVATION);
        body.setWorldTransform(track.poses.front());
        world.addRigidBody(&body, -1, -1);
    }
    int frame = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < tracks.size(); ++i) bodies[i]->setWorldTransform(tracks[i].poses[static_cast<std::size_t>(frame)]);
        world.stepSimulation(StrikeStage::Step, 0);
        frame = (frame + 1) % StrikeStage::FramesPerRun;
    }
    for (const auto& body : bodies) world.removeRigidBody(body.get());
    state.counters["colliders"] = static_cast<double>(tracks.size());
}
BENCHMARK(BM_StrikeFrameBulletFloor);

const bench::Ratio StrikeRatios[] = {{"BM_StrikeFramePlayerAgainstThreeBots", "BM_StrikeFrameBulletFloor"}};
const bench::RatioList StrikeRatioList(StrikeRatios);

} // namespace
