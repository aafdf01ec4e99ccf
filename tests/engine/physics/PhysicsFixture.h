/*
 * Shared ground for the physics tests: a fixture with an engine, helpers that build objects with
 * colliders, and a component that logs contacts. Each object a helper makes gets its own log, and
 * all of them write to the fixture's journal, so the journal holds the order of callbacks across
 * objects. Tests place objects, advance time in whole steps and then compare the journal or the
 * transforms.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {

// Writes every collision and trigger begin its object hears as "<object> hit <other>" or
// "<object> entered <other>".
class ContactLog : public Behaviour {
public:
    // May stay null: collisions are then still collected below, but trigger begins leave no
    // record.
    std::vector<std::string>* journal = nullptr;
    // Copies, so a test can look at the contact points after the step that reported them.
    std::vector<Collision> collisions;

protected:
    void OnCollisionEnter(const Collision& collision) override
    {
        collisions.push_back(collision);
        if (journal) journal->push_back(GetSceneObject().Name() + " hit " + collision.GetCollider()->GetSceneObject().Name());
    }
    void OnTriggerEnter(Collider& other) override
    {
        if (journal) journal->push_back(GetSceneObject().Name() + " entered " + other.GetSceneObject().Name());
    }
};

// Static means that no Rigidbody is added; the other two differ only in the body's kinematic flag.
enum class BodyKind { Static, Kinematic, Dynamic };

// One fixed step per frame, so a frame is exactly one physics step.
class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float Step = 0.02f;

    PhysicsTest()
    {
        engine.Time().SetFrameStep(Step);
        engine.Time().SetFixedStep(Step);
    }

    SceneObject* Object(const std::string& name, const glm::vec3& position, BodyKind kind, Transform* parent = nullptr)
    {
        SceneObject* object = SceneObject::Create(name, parent);
        object->GetTransform().SetPosition(position);
        if (kind != BodyKind::Static) object->AddComponent<Rigidbody>()->SetIsKinematic(kind == BodyKind::Kinematic);
        object->AddComponent<ContactLog>()->journal = &journal;
        return object;
    }

    BoxCollider* Box(const std::string& name, const glm::vec3& position, const glm::vec3& size, BodyKind kind = BodyKind::Static)
    {
        auto* box = Object(name, position, kind)->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    SphereCollider* Ball(const std::string& name, const glm::vec3& position, float radius, BodyKind kind = BodyKind::Dynamic)
    {
        auto* sphere = Object(name, position, kind)->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        return sphere;
    }

    // The added half rounds to the nearest step, since the cast truncates: 0.5 / 0.02 may come out
    // just under 25 in floats and would lose a step.
    void Seconds(float seconds) { engine.StepFrames(static_cast<int>(seconds / Step + 0.5f)); }
    PhysicsWorld& World() { return PhysicsWorld::Current(); }

    // Members are destroyed in reverse order, and the logs hold a pointer to this list, so it has
    // to stay declared before the engine.
    std::vector<std::string> journal; // outlives the engine
    Engine engine;
};

} // namespace engine::testing
