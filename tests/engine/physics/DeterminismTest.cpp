/*
 * Plays the same seeded pile of crates and balls twice and requires identical contact logs and
 * final poses. Each run builds its own engine, drops the pieces, drives a kinematic sweeper
 * through them for 200 frames and reduces the poses to one hash. That hash is also compared with a
 * recorded value, which catches changes that affect both runs alike.
 */
#include "PhysicsFixture.h"

#include "engine/core/Transform.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>

using namespace engine;
using namespace engine::testing;

namespace {

struct PileRun {
    std::vector<std::string> contacts;
    std::uint64_t poseHash = 0;
};

// A pile of crates and balls dropped from seeded places onto a floor, and a kinematic sweeper.
PileRun PlayPile(std::uint32_t seed)
{
    PileRun run;
    // Declared after the result so that it is destroyed first: the logs inside it point into the
    // result's contact list.
    Engine engine;
    engine.Time().SetFrameStep(0.02f);
    engine.Time().SetFixedStep(0.02f);
    engine.Random().InitState(seed);
    std::vector<Transform*> moving;
    const auto make = [&](const std::string& name, const glm::vec3& position, BodyKind kind) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        if (kind != BodyKind::Static) object->AddComponent<Rigidbody>()->SetIsKinematic(kind == BodyKind::Kinematic);
        object->AddComponent<ContactLog>()->journal = &run.contacts;
        return object;
    };
    make("floor", {0, -0.5f, 0}, BodyKind::Static)->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    for (int i = 0; i < 12; ++i) {
        Random& random = engine.Random();
        const glm::vec3 at(random.Range(-2.0f, 2.0f), random.Range(1.0f, 6.0f), random.Range(-2.0f, 2.0f));
        SceneObject* piece = make((i % 2 ? "ball" : "crate") + std::to_string(i), at, BodyKind::Dynamic);
        if (i % 2) piece->AddComponent<SphereCollider>()->SetRadius(0.4f);
        else piece->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.7f));
        // Only the twelve dropped pieces are hashed; the floor and the sweeper are not.
        moving.push_back(&piece->GetTransform());
    }
    SceneObject* sweeper = make("sweeper", {-6, 0.5f, 0}, BodyKind::Kinematic);
    sweeper->AddComponent<CapsuleCollider>()->SetDirection(2);
    for (int frame = 0; frame < 200; ++frame) {
        // Advances 0.06 a frame, from -6 to 5.94 at frame 199, right across the area where the
        // pieces drop.
        sweeper->GetComponent<Rigidbody>()->MovePosition({-6.0f + 0.06f * static_cast<float>(frame), 0.5f, 0});
        engine.Step();
    }
    // FNV-1a over the poses to a tenth of a millimetre.
    run.poseHash = 1469598103934665603ull;
    for (const Transform* transform : moving) {
        const glm::vec3 p = transform->Position();
        const glm::quat q = transform->Rotation();
        for (const float value : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) {
            // Rounding drops differences below the last kept digit: 0.5 becomes 5000. A negative
            // value wraps to a large unsigned number, which is well defined and repeatable.
            run.poseHash ^= static_cast<std::uint64_t>(std::llround(value * 1e4f));
            run.poseHash *= 1099511628211ull;
        }
    }
    return run;
}

TEST(DeterminismTest, OneSeedGivesOneContactLogAndOnePose)
{
    const PileRun first = PlayPile(7);
    const PileRun second = PlayPile(7);
    EXPECT_EQ(first.contacts, second.contacts);
    EXPECT_EQ(first.poseHash, second.poseHash);
    // More than two lines for each of the twelve pieces, so the comparison above cannot pass on
    // nearly empty logs.
    EXPECT_GT(first.contacts.size(), 24u);
    // The value belongs to this exact scene: changing the seed, the time steps, a size or the
    // order in which objects are made can change it.
    EXPECT_EQ(first.poseHash, 1029713490524717397ull) << "the pile settles differently than it used to";
}

} // namespace
