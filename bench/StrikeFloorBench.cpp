/*
 * Finds out how much of a strike frame is bare Bullet work. RecordRun steps the real stage through
 * one run and notes the pose of each body after every frame. The benchmark then rebuilds those
 * bodies in a Bullet world of its own and replays the poses in a loop, so only moving the bodies
 * and stepping that world is timed. LiveBodies and BulletShape translate the engine's colliders,
 * layers and scales into Bullet's terms.
 */
#include "BareBulletWorld.h"
#include "BenchRatios.h"
#include "StrikeStage.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Mesh.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using BenchStages::StrikeStage;

// One collider of a body: its shape, scale and place on the body.
struct TrackedCollider {
    engine::ColliderShape shape;
    glm::vec3 scale{1.0f};
    btTransform onBody;
};

// One live body of the strike stage (a collider without a body is its own), as the physics
// world holds it: its colliders, the layers it meets, and its world pose at every frame of a run.
struct BodyTrack {
    // Identifies the body while colliders are grouped and poses recorded. It points into the
    // stage's scene, so it is good only while the stage lives; the replay does not use it.
    const engine::Transform* owner = nullptr;
    std::vector<TrackedCollider> colliders;
    // Starts true and is combined with each collider's flag, so a single solid collider makes the
    // whole body solid.
    bool trigger = true;
    int group = 0;
    int mask = 0;
    std::vector<btTransform> poses;
};

btTransform BulletPose(const glm::vec3& position, const glm::quat& rotation)
{
    // Bullet takes the quaternion with w last. A btTransform is used here for position and
    // rotation only, which is why scale travels separately in TrackedCollider.
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), btVector3(position.x, position.y, position.z));
}

btTransform PoseOf(const engine::Transform& transform)
{
    return BulletPose(transform.Position(), transform.Rotation());
}

std::vector<BodyTrack> LiveBodies(engine::Engine& engine)
{
    std::vector<engine::Collider*> live;
    const auto collect = [&live](const engine::Scene& scene) {
        for (const engine::SceneObject* root : scene.RootObjects())
            for (engine::Collider* collider : root->GetComponentsInChildren<engine::Collider>())
                if (collider->IsActiveAndEnabled()) live.push_back(collider);
    };
    for (int i = 0; i < engine.Scenes().SceneCount(); ++i) collect(*engine.Scenes().GetSceneAt(i));
    collect(engine.Scenes().KeepAliveScene());

    const engine::PhysicsWorld& physics = engine::PhysicsWorld::Current();
    std::vector<BodyTrack> bodies;
    for (const engine::Collider* collider : live) {
        const engine::Rigidbody* body = collider->AttachedRigidbody();
        // Colliders attached to the same rigidbody share its transform as owner and so end up in
        // one track.
        const engine::Transform& owner = body ? body->GetTransform() : collider->GetTransform();
        auto track = std::find_if(bodies.begin(), bodies.end(), [&owner](const BodyTrack& known) { return known.owner == &owner; });
        if (track == bodies.end()) {
            const int layer = owner.GetSceneObject().Layer();
            int mask = 0;
            // Sets a bit for every layer that this one may meet. A body on layer 3 that ignores
            // only layer 5 gets group 8 and a mask with every bit set except 32.
            for (int other = 0; other < 32; ++other)
                if (!physics.GetIgnoreLayerCollision(layer, other)) mask |= 1 << other;
            bodies.push_back({&owner, {}, true, 1 << layer, mask, {}});
            // Taken afresh because push_back may have moved the vector's storage.
            track = bodies.end() - 1;
        }
        const engine::Transform& place = collider->GetTransform();
        // TransformPoint carries the shape's local centre into the world, so a collider with an
        // offset centre lands in the right place.
        const btTransform world = BulletPose(place.TransformPoint(collider->Shape().center), place.Rotation());
        // The inverse turns the world pose into one relative to the owner: an unrotated owner at
        // (2, 0, 0) and a centre at (2, 1, 0) give (0, 1, 0). It is taken once, so movement of a
        // collider relative to its owner during the run is not replayed.
        track->colliders.push_back({collider->Shape(), place.LossyScale(), PoseOf(owner).inverse() * world});
        track->trigger = track->trigger && collider->IsTrigger();
    }
    return bodies;
}

// The shape as Bullet's own, sized by the object's scale.
std::unique_ptr<btCollisionShape> BulletShape(const TrackedCollider& collider)
{
    const engine::ColliderShape& shape = collider.shape;
    // A mirrored object has a negative scale, which would otherwise give negative sizes.
    const glm::vec3 scale = glm::abs(collider.scale);
    switch (shape.kind) {
    case engine::ColliderShape::Kind::Box: {
        // Bullet boxes take half extents: a size of 2 at scale 3 becomes 3.
        const glm::vec3 half = shape.size * scale * 0.5f;
        return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    }
    case engine::ColliderShape::Kind::Sphere:
        // A sphere cannot stretch, so the largest axis decides.
        return std::make_unique<btSphereShape>(shape.radius * glm::max(scale.x, glm::max(scale.y, scale.z)));
    case engine::ColliderShape::Kind::Capsule: {
        const int axis = glm::clamp(shape.direction, 0, 2);
        // The radius follows the larger of the two axes across the capsule; for direction 1 these
        // are z and x.
        const float radius = shape.radius * glm::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        // Bullet's capsule height leaves out the round ends: height 2 with radius 0.5 gives a
        // cylinder of 1. A height below the diameter is held at 0, which leaves a sphere.
        const float cylinder = glm::max(shape.height * scale[axis] - 2.0f * radius, 0.0f);
        if (shape.direction == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        if (shape.direction == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    case engine::ColliderShape::Kind::ConvexMesh: {
        auto hull = std::make_unique<btConvexHullShape>();
        if (shape.mesh)
            for (const glm::vec3& vertex : shape.mesh->Vertices()) hull->addPoint(btVector3(vertex.x * scale.x, vertex.y * scale.y, vertex.z * scale.z), false);
        // The points were added with their bounds update switched off, so the bounds are worked
        // out once here.
        hull->recalcLocalAabb();
        return hull;
    }
    }
    return std::make_unique<btSphereShape>(0.1f);
}

// Records one run of the strike: every live body's colliders and pose, frame by frame.
std::vector<BodyTrack> RecordRun(StrikeStage& stage)
{
    // The set of bodies is fixed before the first step; one that appears during the run is not
    // recorded.
    std::vector<BodyTrack> bodies = LiveBodies(stage.engine);
    for (int frame = 0; frame < StrikeStage::FramesPerRun; ++frame) {
        stage.engine.Step();
        // Taken after the step, so poses[0] is the state at the end of the first frame and each
        // track ends up with FramesPerRun poses.
        for (BodyTrack& body : bodies) body.poses.push_back(PoseOf(*body.owner));
    }
    return bodies;
}

// The strike's bodies straight in Bullet, each kinematic, replaying its recorded run, with the
// same shapes and layer matrix (triggers without contact response): the floor of what the
// strike frame costs in physics.
void BM_StrikeFrameBulletFloor(benchmark::State& state)
{
    // The stage lives only inside this lambda, so its engine is gone before the timed loop starts.
    const std::vector<BodyTrack> tracks = [] {
        StrikeStage stage;
        return RecordRun(stage);
    }();
    BenchStages::BareBulletWorld bullet;
    btDiscreteDynamicsWorld& world = bullet.world;
    // Bullet keeps plain pointers to shapes, so this vector owns them. It is declared before
    // bodies and therefore outlives them.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::size_t colliders = 0;
    for (const BodyTrack& track : tracks) {
        // False leaves out the compound's own bounding tree for its children.
        auto compound = std::make_unique<btCompoundShape>(false);
        for (const TrackedCollider& collider : track.colliders) {
            shapes.push_back(BulletShape(collider));
            compound->addChildShape(collider.onBody, shapes.back().get());
        }
        colliders += track.colliders.size();
        // Zero mass and no motion state: the body moves only when the loop sets its transform.
        bodies.push_back(std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, compound.get())));
        shapes.push_back(std::move(compound));
        btRigidBody& body = *bodies.back();
        int flags = btCollisionObject::CF_KINEMATIC_OBJECT;
        if (track.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        body.setCollisionFlags(body.getCollisionFlags() | flags);
        // Keeps Bullet from putting the body to sleep during the replay.
        body.setActivationState(DISABLE_DEACTIVATION);
        // Placed before it is added, so that it enters the world at its first recorded pose.
        body.setWorldTransform(track.poses.front());
        world.addRigidBody(&body, track.group, track.mask);
    }
    int frame = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < tracks.size(); ++i) bodies[i]->setWorldTransform(tracks[i].poses[static_cast<std::size_t>(frame)]);
        // With 0 as the substep limit Bullet makes one step of exactly the given length, so an
        // iteration matches one frame.
        world.stepSimulation(StrikeStage::Step, 0);
        // Wraps to 0 after the last frame, so the bodies jump back to the start of the run as they
        // do when the stage restarts.
        frame = (frame + 1) % StrikeStage::FramesPerRun;
    }
    // The bodies are destroyed before the world, so they have to leave it first.
    for (const auto& body : bodies) world.removeRigidBody(body.get());
    state.counters["bodies"] = static_cast<double>(tracks.size());
    state.counters["colliders"] = static_cast<double>(colliders);
}
BENCHMARK(BM_StrikeFrameBulletFloor);

const bench::Ratio StrikeRatios[] = {{"BM_StrikeFramePlayerAgainstThreeBots", "BM_StrikeFrameBulletFloor"}};
const bench::RatioList StrikeRatioList(StrikeRatios);

} // namespace
