/*
 * Checks that object and scene contexts run their installers, inject behaviours before those wake,
 * and dispose their container before the objects it serves are destroyed. Greeter shows what was
 * injected and when, GreetingInstaller supplies bindings, and Watcher reports the disposal.
 * Greeter and Watcher write to a shared journal, whose order the tests compare. Templates are
 * built straight from JSON, without an asset store.
 */
#include "engine/EngineComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/context/ContainerSceneLoader.h"
#include "engine/context/MonoInstaller.h"
#include "engine/context/ObjectContext.h"
#include "engine/context/SceneContexts.h"
#include "engine/core/Engine.h"
#include "engine/core/IDisposable.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Components and bound objects are created by the engine and the container, so they reach the
// running test's journal through this pointer. The fixture's constructor sets it for each test.
std::vector<std::string>* g_journal = nullptr;

struct Greeting {
    std::string text;
};

// Disposed by the container; notes whether the context's objects were still there.
class Watcher : public IDisposable {
public:
    void Dispose() override { g_journal->push_back("disposed"); }
};

class Greeter : public Behaviour {
public:
    Greeting* greeting = nullptr;
    Context* context = nullptr;
    bool injectedBeforeAwake = false;

    // Asks for the nearest container's Greeting and Context. Which Greeting text arrives tells the
    // tests where the binding came from.
    void Inject(Injector& injector) override
    {
        injector.Get(greeting);
        injector.Get(context);
    }
    static const FieldTable<Greeter>& Fields()
    {
        // There are no fields to set, so the JSON for this component holds nothing but its
        // "$type".
        static const FieldTable<Greeter> table;
        return table;
    }

protected:
    // A greeting that is already present proves that injection came first. Without a Greeting
    // binding the flag stays false.
    void Awake() override { injectedBeforeAwake = greeting != nullptr; }
    void OnDestroy() override { g_journal->push_back("greeter destroyed"); }
};

class GreetingInstaller : public MonoInstaller {
public:
    void InstallBindings() override
    {
        Container().Bind<Greeting>().FromInstance(std::make_shared<Greeting>(Greeting{"from the instance"}));
        // Nothing asks for a Watcher, so NonLazy is what gets one created, and without an instance
        // there would be no "disposed" entry.
        Container().Bind<Watcher>().AsSingle().NonLazy();
    }
    static const FieldTable<GreetingInstaller>& Fields()
    {
        static const FieldTable<GreetingInstaller> table;
        return table;
    }
};

// Registers the component types first, because creating the template looks up each "$type". If
// creation fails, the error is reported as a test failure and null is returned.
std::shared_ptr<Template> MakeTemplate(const char* json)
{
    RegisterEngineComponents();
    auto& registry = ComponentRegistry::Global();
    registry.Register<Greeter, Behaviour>("Tests.Di.Greeter", "Tests");
    registry.Register<GreetingInstaller, Behaviour>("Tests.Di.GreetingInstaller", "Tests");
    std::string error;
    auto created = Template::Create(nlohmann::ordered_json::parse(json), nullptr, error);
    EXPECT_TRUE(created) << error;
    return created;
}

class ContextTest : public ::testing::Test {
protected:
    ContextTest() { g_journal = &journal; }

    // Declared before the engine and so destroyed after it: greeters destroyed during the engine's
    // teardown can still write to the journal.
    std::vector<std::string> journal;
    Engine engine;
    DiContainer project;
};

TEST_F(ContextTest, ObjectContextInstallsTheRootsInstallersAndInjectsBeforeWaking)
{
    auto module = MakeTemplate(R"({"name": "Module",
        "components": [{"$type": "Engine.ObjectContext, Engine"}, {"$type": "Tests.Di.GreetingInstaller, Tests"}],
        "children": [{"name": "Part", "components": [{"$type": "Tests.Di.Greeter, Tests"}]}]})");
    ASSERT_TRUE(module);

    ObjectContext* context = ObjectContext::Instantiate(*module, project);

    ASSERT_NE(context, nullptr);
    auto* greeter = context->GetSceneObject().GetComponentInChildren<Greeter>();
    ASSERT_NE(greeter, nullptr);
    EXPECT_TRUE(greeter->injectedBeforeAwake);
    EXPECT_EQ(greeter->greeting->text, "from the instance");
    EXPECT_EQ(greeter->context, context);
    // The module's container is a child of the project's. The installer's Greeting goes into the
    // child, so the project must not have it afterwards.
    EXPECT_EQ(context->Container().Parent(), &project);
    EXPECT_FALSE(project.HasBinding<Greeting>());

    engine.DestroyImmediate(context->GetSceneObject());
    // The container goes first, while the parts it serves still exist.
    EXPECT_THAT(journal, ElementsAre("disposed", "greeter destroyed"));
}

TEST_F(ContextTest, ARootWithoutContextGetsOne)
{
    auto plain = MakeTemplate(R"({"name": "Plain", "components": [{"$type": "Tests.Di.Greeter, Tests"}]})");
    project.Bind<Greeting>().FromInstance(std::make_shared<Greeting>(Greeting{"from the project"}));

    // The template names no ObjectContext, so one is added to the root. It has no installer
    // either, so the greeting is found in the parent container.
    ObjectContext* context = ObjectContext::Instantiate(*plain, project);

    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->GetSceneObject().GetComponent<Greeter>()->greeting->text, "from the project");
}

TEST_F(ContextTest, ASceneLoadedWithExtraBindingsHasItsOwnContainerUntilItUnloads)
{
    auto contents = MakeTemplate(R"({"name": "Root", "components": [{"$type": "Tests.Di.Greeter, Tests"}]})");
    // The builder runs when "Level" is loaded and uses locals by reference, so they must live
    // until the last load in this test is over.
    engine.Scenes().SetBuildList({{"Start", {}}, {"Level", [&](Scene& scene) {
                                        engine.Extension<SceneContexts>().Build(scene, *contents, project);
                                    }}});
    // "Start" is loaded first, so that "Level" joins a running scene as an additive load and can
    // be unloaded by itself.
    engine.Scenes().LoadScene(0);
    ContainerSceneLoader loader;

    // The callback adds bindings to the new scene's own container, in time for its behaviours to
    // be injected with them.
    auto load = loader.LoadSceneAsync("Level", LoadSceneMode::Additive, [](DiContainer& container) {
        container.Bind<Greeting>().FromInstance(std::make_shared<Greeting>(Greeting{"extra"}));
        container.Bind<Watcher>().AsSingle().NonLazy();
    });
    ASSERT_TRUE(load);
    engine.StepUntil([&] { return load->IsDone(); }, 5);

    Scene* level = engine.Scenes().GetSceneByName("Level");
    ASSERT_NE(level, nullptr);
    SceneContext* context = engine.Extension<SceneContexts>().Find(*level);
    ASSERT_NE(context, nullptr);
    auto* greeter = level->RootObjects().front()->GetComponent<Greeter>();
    EXPECT_EQ(greeter->greeting->text, "extra");
    EXPECT_EQ(greeter->context, context);
    EXPECT_THAT(context->RootObjects(), ElementsAre(&greeter->GetSceneObject()));

    auto unload = engine.Scenes().UnloadSceneAsync(*level);
    engine.StepUntil([&] { return unload->IsDone(); }, 5);
    // Unloading follows the same order as destroying an object context: the container is disposed
    // first, then the objects go.
    EXPECT_THAT(journal, ElementsAre("disposed", "greeter destroyed"));

    // The extra bindings were for that one load.
    auto again = loader.LoadSceneAsync("Level", LoadSceneMode::Additive);
    LogCapture log; // the greeter misses its greeting this time
    engine.StepUntil([&] { return again->IsDone(); }, 5);
    // Neither the first load's bindings nor the project offer a Greeting now, so the pointer stays
    // null.
    EXPECT_EQ(engine.Scenes().GetSceneByName("Level")->RootObjects().front()->GetComponent<Greeter>()->greeting, nullptr);
}

TEST_F(ContextTest, ASceneRunsItsRootsInstallersBeforeInjectingItsBehaviours)
{
    auto contents = MakeTemplate(R"({"name": "Root", "components": [{"$type": "Tests.Di.GreetingInstaller, Tests"}],
        "children": [{"name": "Part", "components": [{"$type": "Tests.Di.Greeter, Tests"}]}]})");
    engine.Scenes().SetBuildList({{"Level", [&](Scene& scene) { engine.Extension<SceneContexts>().Build(scene, *contents, project); }}});
    // This load is complete when the call returns, so the scene can be examined without stepping
    // the engine.
    engine.Scenes().LoadScene(0);

    Scene* level = engine.Scenes().GetSceneByName("Level");
    ASSERT_NE(level, nullptr);
    auto* greeter = level->RootObjects().front()->GetComponentInChildren<Greeter>();
    ASSERT_NE(greeter, nullptr);
    // The installer sits on the root and the greeter on a child, yet the greeting has to be bound
    // before any Awake in the scene runs.
    EXPECT_TRUE(greeter->injectedBeforeAwake);
    EXPECT_EQ(greeter->greeting->text, "from the instance");
    EXPECT_FALSE(project.HasBinding<Greeting>());
}

TEST_F(ContextTest, AnUnknownSceneLoadsNothingAndKeepsNoBindings)
{
    engine.Scenes().SetBuildList({{"Start", {}}});
    LogCapture log;
    ContainerSceneLoader loader;

    // An unknown name yields null instead of an operation to wait for, and the reason goes to the
    // log.
    EXPECT_EQ(loader.LoadSceneAsync("Missing", LoadSceneMode::Additive, [](DiContainer&) {}), nullptr);

    EXPECT_TRUE(log.Contains(Log::Level::Error, "Scene 'Missing' is not in the build list"));
}

} // namespace
