/*
 * Covers three ways in which framework objects come to life and stay alive: a singleton that moves
 * itself to the root, an object that outlives its scene, and a prefab bound into a container. The
 * scene tests check where an object ends up, and the prefab test counts Awake calls to see when
 * the instance is made and that it is made once.
 */
#include "framework/installers/PersistentSceneObject.h"
#include "framework/installers/PrefabInstaller.h"
#include "framework/installers/RootSingletonManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

using namespace Orvex::Core::Installers;

namespace Tests::Sdk {

// The class name matters, because the singleton renames its scene object after it, without the
// namespaces.
class AttributionManager : public RootSingletonManager<AttributionManager> {};

} // namespace Tests::Sdk

namespace {

using Tests::Sdk::AttributionManager;

class IReporter {
public:
    virtual ~IReporter() = default;
};

// Stands on both a behaviour and a plain interface, so that one instance can be bound under two
// types.
class Reporter : public engine::Behaviour, public IReporter {
public:
    // Shared by all instances and kept between tests, so a test has to reset it before counting.
    static inline int awakened = 0;
    static const engine::FieldTable<Reporter>& Fields()
    {
        static const engine::FieldTable<Reporter> table;
        return table;
    }

protected:
    void Awake() override { ++awakened; }
};

class InstallerHelpersTest : public ::testing::Test {
protected:
    engine::Engine engine;
};

TEST_F(InstallerHelpersTest, ASecondSingletonDestroysItselfAndTheFirstMovesToTheRoot)
{
    auto* parent = engine::SceneObject::Create("parent");
    // Starts under a parent and with another name, so the move to the root and the new name are
    // both visible.
    auto* first = engine::SceneObject::Create("first", &parent->GetTransform())->AddComponent<AttributionManager>();
    EXPECT_EQ(AttributionManager::Instance(), first);
    EXPECT_EQ(first->GetSceneObject().Name(), "AttributionManager");
    EXPECT_EQ(first->GetTransform().Parent(), nullptr);
    EXPECT_EQ(first->GetSceneObject().GetScene(), &engine.Scenes().KeepAliveScene());

    auto* second = engine::SceneObject::Create("second");
    // Adding the component below destroys the object at once, without a step, so only a handle can
    // be asked about it afterwards.
    const engine::Ref<engine::SceneObject> secondHandle(second);
    second->AddComponent<AttributionManager>();
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(AttributionManager::Instance(), first);
}

TEST_F(InstallerHelpersTest, PersistentObjectSurvivesTheUnloadOfItsScene)
{
    engine.Scenes().SetBuildList({{"Boot", [](engine::Scene&) { engine::SceneObject::Create("kept")->AddComponent<PersistentSceneObject>(); }}});
    engine.Scenes().LoadScene(0);
    // The kept object is created by the scene's own builder, so it belongs to the scene until its
    // component moves it to the keep-alive scene.
    engine.Step();
    engine.Scenes().UnloadSceneAsync(0);
    engine.Step();
    const auto roots = engine.Scenes().KeepAliveScene().RootObjects();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots.front()->Name(), "kept");
}

TEST_F(InstallerHelpersTest, PrefabBindingMakesOneInstanceWhenTheContainerStarts)
{
    engine::ComponentRegistry::Global().Register<Reporter, engine::Behaviour>("Tests.Installers.Reporter", "Tests");
    std::string error;
    auto prefab = engine::Template::Create(
        nlohmann::ordered_json::parse(R"({"name": "Reporter", "components": [{"$type": "Tests.Installers.Reporter, Tests"}]})"),
        nullptr, error);
    ASSERT_TRUE(prefab) << error;
    Reporter::awakened = 0;

    engine::DiContainer container;
    PrefabInstaller::BindPrefab<Reporter, IReporter>(container, prefab);
    // Binding alone must not create the instance; it appears when the container starts.
    EXPECT_EQ(Reporter::awakened, 0);
    container.Start();
    EXPECT_EQ(Reporter::awakened, 1);
    auto* reporter = container.Resolve<Reporter>();
    // The interface is a second base, so its address may differ from the object's. The cast
    // adjusts the pointer before the two are compared.
    EXPECT_EQ(static_cast<IReporter*>(reporter), container.Resolve<IReporter>());
    EXPECT_EQ(Reporter::awakened, 1);
}

} // namespace
