/*
 * Builds one object for each collider kind from a JSON template written in code and checks that
 * the shared trigger flag was read.
 */
#include "engine/EngineComponents.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Every collider kind reads the shared collider fields from a template, not only its shape's.
TEST(ColliderFieldsTest, EveryColliderKindIsAuthoredAsATrigger)
{
    // Templates name their components by a type string, so the types are registered before the
    // first template is created.
    RegisterEngineComponents();
    Engine engine;
    for (const char* kind : {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider"}) {
        std::string error;
        const auto prototype = Template::Create(
            {{"name", "Sensor"}, {"components", {{{"$type", fmt::format("Engine.{}, Engine", kind)}, {"m_IsTrigger", true}}}}}, nullptr, error);
        ASSERT_TRUE(prototype) << kind << ": " << error;
        SceneObject* sensor = prototype->Instantiate();
        // Asking for the base Collider lets one check serve all four kinds.
        EXPECT_TRUE(sensor->GetComponent<Collider>()->IsTrigger()) << kind;
    }
}

} // namespace
