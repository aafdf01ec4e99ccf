/*
 * Times physics and inverse kinematics. Two benchmarks step the same fight-like scene, once
 * through the engine's physics and once directly in Bullet, so the gap between them is what the
 * engine's layer costs. They share the constants and position functions, so a change to sizes or
 * counts in one scene has to be made in the other too. The third runs whole engine frames over
 * eight rigs whose hands, feet and gaze follow moving or fixed goals.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/IAnimatorIKReceiver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include "AllocationCounter.h"
#include "BareBulletWorld.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int Fighters = 4;
constexpr int LimbsPerFighter = 16;
constexpr int LoosePieces = 20;
// In seconds, so 50 steps make one second in both scenes.
constexpr float Step = 0.02f;

// Where limb `limb` of fighter `fighter` stands at frame `frame`: fighters sway towards each
// other in pairs so their limbs and weapons touch now and then.
glm::vec3 LimbPosition(int fighter, int limb, int frame)
{
    // Even fighters stand on the negative side and odd ones on the positive. The sway of up to 0.4
    // moves each between 0.2 and 1.0 from the middle, and the integer division puts fighters 0 and
    // 1 at depth 0 and 2 and 3 at depth 3. Fighter 0's limb 5 at frame 0 is at x -0.5, y 0.9, z 0.
    const float side = fighter % 2 ? 1.0f : -1.0f;
    const float sway = 0.4f * std::sin(0.05f * static_cast<float>(frame) + static_cast<float>(fighter));
    return {side * (0.6f + sway) + 0.1f * static_cast<float>(limb % 4), 0.3f + 0.12f * static_cast<float>(limb),
        3.0f * static_cast<float>(fighter / 2)};
}

glm::vec3 PiecePosition(int piece)
{
    // The pieces run from x -3.0 to 2.7, with gaps of 0.1 between boxes 0.2 wide. A centre at 0.2
    // is the floor's half height plus the piece's, 0.1 each, so they start in touch with the
    // floor. Depth 1.5 lies midway between the two pairs of fighters.
    return {-3.0f + 0.3f * static_cast<float>(piece), 0.2f, 1.5f};
}

// The fight-like scene on our physics: each limb a kinematic body with its capsule, each
// fighter's weapon a kinematic trigger, loose dynamic pieces resting on the floor.
void BM_FightStep(benchmark::State& state)
{
    engine::Engine engine;
    engine.Time().SetFrameStep(Step);
    // Frame and fixed step are equal, so the two clocks advance together during the warm-up.
    engine.Time().SetFixedStep(Step);
    engine::SceneObject::Create("floor")->AddComponent<engine::BoxCollider>()->SetSize({40, 0.2f, 40});
    std::vector<std::vector<engine::Rigidbody*>> limbs(Fighters);
    for (int fighter = 0; fighter < Fighters; ++fighter) {
        for (int limb = 0; limb < LimbsPerFighter; ++limb) {
            engine::SceneObject* object = engine::SceneObject::Create("limb");
            // Placed before the body is added, so it does not begin at the origin and jump.
            object->GetTransform().SetPosition(LimbPosition(fighter, limb, 0));
            auto* body = object->AddComponent<engine::Rigidbody>();
            body->SetIsKinematic(true);
            auto* capsule = object->AddComponent<engine::CapsuleCollider>();
            capsule->SetRadius(0.08f);
            capsule->SetHeight(0.35f);
            limbs[fighter].push_back(body);
        }
        // The weapon is a child of the fighter's last limb, so it follows that limb and the loop
        // need not move it.
        engine::SceneObject* weapon = engine::SceneObject::Create("weapon", &limbs[fighter].back()->GetTransform());
        weapon->GetTransform().SetLocalPosition({0.3f, 0, 0});
        weapon->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* blade = weapon->AddComponent<engine::BoxCollider>();
        blade->SetSize({0.6f, 0.05f, 0.1f});
        blade->SetIsTrigger(true);
    }
    for (int piece = 0; piece < LoosePieces; ++piece) {
        engine::SceneObject* object = engine::SceneObject::Create("piece");
        object->GetTransform().SetPosition(PiecePosition(piece));
        object->AddComponent<engine::Rigidbody>();
        object->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.2f));
    }
    // Gives the loose pieces time to settle, so the loop does not time the first contacts.
    engine.StepFrames(60);
    // Starts at the same number as the bare version, so the limbs follow the same path in both.
    int frame = 60;
    bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        for (int fighter = 0; fighter < Fighters; ++fighter)
            for (int limb = 0; limb < LimbsPerFighter; ++limb)
                limbs[fighter][limb]->GetTransform().SetPosition(LimbPosition(fighter, limb, frame));
        // Steps the physics world alone, not a whole engine frame, which keeps the rest of the
        // frame out of the comparison.
        engine::PhysicsWorld::Current().Step(Step);
        ++frame;
    }
}
BENCHMARK(BM_FightStep)->Unit(benchmark::kMicrosecond);

// The same objects straight in Bullet, stepped by hand: the floor for the façade's cost.
void BM_BareBulletStep(benchmark::State& state)
{
    BenchStages::BareBulletWorld bullet;
    btDiscreteDynamicsWorld& world = bullet.world;
    // Bullet keeps raw pointers to shapes, motion states and bodies, so these vectors own them
    // while the loop runs. They can grow freely, since moving a unique_ptr leaves its object where
    // it is.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    const auto add = [&](std::unique_ptr<btCollisionShape> shape, const glm::vec3& at, float mass, int flags) {
        // Each shape is wrapped in a compound, at no offset. False leaves out the tree Bullet
        // would build over the children, which is no help with just one.
        auto compound = std::make_unique<btCompoundShape>(false);
        compound->addChildShape(btTransform::getIdentity(), shape.get());
        btVector3 inertia(0, 0, 0);
        // In Bullet a mass of zero means the body is not moved by forces, and its inertia stays
        // zero. Only the loose pieces have mass.
        if (mass > 0.0f) compound->calculateLocalInertia(mass, inertia);
        motions.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), {at.x, at.y, at.z})));
        auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, motions.back().get(), compound.get(), inertia));
        // Added to the existing flags, because the constructor has already marked bodies without
        // mass as static.
        body->setCollisionFlags(body->getCollisionFlags() | flags);
        // A kinematic body that fell asleep would no longer have its motion state read, and the
        // limb would stop following its path.
        if (flags & btCollisionObject::CF_KINEMATIC_OBJECT) body->setActivationState(DISABLE_DEACTIVATION);
        // Group and mask have all bits set, so the filter turns no pair away. Bullet's defaults
        // would keep static and kinematic bodies from being paired with each other.
        world.addRigidBody(body.get(), -1, -1);
        btRigidBody* raw = body.get();
        shapes.push_back(std::move(shape));
        shapes.push_back(std::move(compound));
        objects.push_back(std::move(body));
        return raw;
    };
    // Bullet takes half extents, so this is the 40 by 0.2 by 40 floor of the other scene.
    add(std::make_unique<btBoxShape>(btVector3(20, 0.1f, 20)), {0, 0, 0}, 0.0f, btCollisionObject::CF_STATIC_OBJECT);
    std::vector<std::vector<btRigidBody*>> limbs(Fighters);
    for (int fighter = 0; fighter < Fighters; ++fighter) {
        // Bullet measures a capsule between the centres of its end spheres, so a total height of
        // 0.35 less two radii of 0.08 gives 0.19.
        for (int limb = 0; limb < LimbsPerFighter; ++limb)
            limbs[fighter].push_back(add(std::make_unique<btCapsuleShape>(0.08f, 0.19f), LimbPosition(fighter, limb, 0), 0.0f,
                btCollisionObject::CF_KINEMATIC_OBJECT));
        // No contact response makes it a trigger: overlaps are found but nothing is pushed. The
        // half extents match a blade of 0.6 by 0.05 by 0.1.
        add(std::make_unique<btBoxShape>(btVector3(0.3f, 0.025f, 0.05f)), LimbPosition(fighter, LimbsPerFighter - 1, 0), 0.0f,
            btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    for (int piece = 0; piece < LoosePieces; ++piece)
        add(std::make_unique<btBoxShape>(btVector3(0.1f, 0.1f, 0.1f)), PiecePosition(piece), 1.0f, 0);
    // With zero substeps allowed, Bullet advances once by exactly the time given, without
    // splitting or interpolating it.
    for (int i = 0; i < 60; ++i) world.stepSimulation(Step, 0);
    int frame = 60;
    for (auto _ : state) {
        for (int fighter = 0; fighter < Fighters; ++fighter) {
            for (int limb = 0; limb < LimbsPerFighter; ++limb) {
                const glm::vec3 at = LimbPosition(fighter, limb, frame);
                // A kinematic body is moved through its motion state: Bullet reads the new pose
                // during the step and works out the body's velocity from the change.
                limbs[fighter][limb]->getMotionState()->setWorldTransform(btTransform(btQuaternion::getIdentity(), {at.x, at.y, at.z}));
            }
        }
        world.stepSimulation(Step, 0);
        ++frame;
    }
}
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond);

// Aims both hands of a rig at points that circle in front of it.
class HandAimer : public engine::Behaviour, public engine::IAnimatorIKReceiver {
public:
    float phase = 0.0f;

    // Needs an Animator on the same object that already has its human bones, as neither pointer is
    // checked.
    void OnAnimatorIK(int) override
    {
        engine::HumanoidRig& rig = *GetComponent<engine::Animator>()->Humanoid();
        // Advances by 0.05 radians a call, so a full circle takes about 126 calls and the solver
        // gets a new goal each time.
        phase += 0.05f;
        const glm::vec3 base = GetTransform().Position() + glm::vec3(0, 1.4f, 0.3f);
        for (const auto goal : {engine::AvatarIKGoal::LeftHand, engine::AvatarIKGoal::RightHand}) {
            // Both hands share one goal, on a circle of radius 0.2 around a point 1.4 above the
            // rig's origin and 0.3 in front.
            rig.SetIKPosition(goal, base + 0.2f * glm::vec3(std::cos(phase), std::sin(phase), 0));
            rig.SetIKPositionWeight(goal, 1.0f);
            // With no rotation weight only the position of the hand is asked for.
            rig.SetIKRotationWeight(goal, 0.0f);
        }
        for (const auto goal : {engine::AvatarIKGoal::LeftFoot, engine::AvatarIKGoal::RightFoot}) {
            // The feet hang at height 0.05 in the starting pose, so a goal at 0.1 makes the legs
            // bend.
            rig.SetIKPosition(goal, GetTransform().Position() + glm::vec3(0, 0.1f, 0.1f));
            rig.SetIKPositionWeight(goal, 1.0f);
        }
        rig.SetLookAtPosition(base + glm::vec3(0, 0, 2));
        rig.SetLookAtWeight(1.0f, 0.0f, 1.0f, 0.0f, 0.5f);
    }
};

void BM_IKOfEightRigs(benchmark::State& state)
{
    engine::Engine engine;
    for (int rig = 0; rig < 8; ++rig) {
        engine::SceneObject* body = engine::SceneObject::Create("rig");
        body->GetTransform().SetPosition({2.0f * static_cast<float>(rig), 0, 0});
        auto* animator = body->AddComponent<engine::Animator>();
        body->AddComponent<HandAimer>();
        engine::HumanoidRig::BoneMap bones;
        // Creates a bone under its parent, records it under its role and returns its transform, so
        // calls can be nested: the inner call makes the parent before the outer one hangs a child
        // on it.
        const auto bone = [&](engine::HumanBodyBones role, engine::Transform& parent, const glm::vec3& local) -> engine::Transform& {
            engine::Transform& transform = engine::SceneObject::Create("bone", &parent)->GetTransform();
            transform.SetLocalPosition(local);
            bones[role] = &transform;
            return transform;
        };
        using B = engine::HumanBodyBones;
        engine::Transform& hips = bone(B::Hips, body->GetTransform(), {0, 1, 0});
        // Offsets are local and add up: hips at 1.0, chest at 1.3, head at 1.65.
        engine::Transform& chest = bone(B::Chest, bone(B::Spine, hips, {0, 0.15f, 0}), {0, 0.15f, 0});
        bone(B::Head, bone(B::Neck, chest, {0, 0.25f, 0}), {0, 0.1f, 0});
        // One pass for each side. The sign mirrors the sideways offsets, so the hands end up 0.73
        // from the middle, at shoulder height 1.5.
        for (const float side : {-1.0f, 1.0f}) {
            const bool left = side < 0.0f;
            engine::Transform& arm = bone(left ? B::LeftUpperArm : B::RightUpperArm, chest, {side * 0.2f, 0.2f, 0});
            bone(left ? B::LeftHand : B::RightHand, bone(left ? B::LeftLowerArm : B::RightLowerArm, arm, {side * 0.28f, 0, 0}),
                {side * 0.25f, 0, 0});
            engine::Transform& leg = bone(left ? B::LeftUpperLeg : B::RightUpperLeg, hips, {side * 0.1f, -0.05f, 0});
            bone(left ? B::LeftFoot : B::RightFoot, bone(left ? B::LeftLowerLeg : B::RightLowerLeg, leg, {0, -0.45f, 0}),
                {0, -0.45f, 0});
        }
        // Handed over once the map has every bone of the rig.
        animator->SetHumanBones(bones);
    }
    // The first frame runs before the loop, so start-up work of the new components is not timed.
    engine.Step();
    bench::AllocationCounter allocations(state);
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_IKOfEightRigs)->Unit(benchmark::kMicrosecond);

} // namespace
