/*
 * Checks how the parts of a module reach a dependency container, first from bare scene objects and
 * then from a whole template. The first two tests build objects by hand and call the install step
 * directly, so they can look at binding order and at the fallback binding. The last one boots the
 * engine and instantiates a template, which takes the parts through installation, injection,
 * registration, show, hide and destruction. Results are read from the container and from the
 * binding list, log and registry that the fixture collects.
 */
#include "tests/src/modules/core/ModuleFixture.h"

#include "modules/core/loading/LoadModuleSceneCommand.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>

using namespace Orvex::Modules::Core;
using namespace Orvex::Modules::Core::testing;
using Orvex::Modules::Core::Loading::LoadModuleSceneCommand;
using Orvex::Core::Utils::SubscriptionStage;
using engine::Log::Level;
using ::testing::ElementsAre;

namespace {

// Forgets to name its own class.
class Forgetful : public TestModule {};

class ModuleInstallTest : public ModuleFixture {};

TEST_F(ModuleInstallTest, PartsInstallInKindOrderWhateverTheHierarchyOrder)
{
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    auto* ui = engine::SceneObject::Create("Ui", &root->GetTransform())->AddComponent<TestUi>();
    auto* plain = engine::SceneObject::Create("Plain", &root->GetTransform())->AddComponent<Module>();
    engine::SceneObject::Create("View", &root->GetTransform())->AddComponent<TestView>();
    engine::SceneObject* hidden = engine::SceneObject::Create("Hidden", &root->GetTransform());
    auto* module = hidden->AddComponent<TestModule>();
    // Switched off so that the search for parts is seen to reach inactive objects too: the module
    // on it must still be bound.
    hidden->SetActive(false);

    auto moduleContainer = std::make_unique<engine::DiContainer>();
    LoadModuleSceneCommand::ExtraBindingsFromSceneObjects(*moduleContainer, {root});

    // Created as Ui, Plain, View, Hidden, yet expected as module, view, UI, so sibling order does
    // not decide. Plain adds no entry of its own to this list.
    EXPECT_THAT(bindings, ElementsAre("bind TestModule", "bind TestView", "bind TestUi"));
    // A part of no known kind is still installed, last, after its error.
    EXPECT_TRUE(log.Contains(Level::Error, "Unknown base type for Orvex.Modules.Core.Module"));
    EXPECT_EQ(log.Count(Level::Error, "Unknown base type"), 1);
    // Plain precedes Hidden among the root's children, so this order shows that the part of
    // unknown kind was put behind the module.
    EXPECT_THAT(moduleContainer->ResolveAll<Module>(), ElementsAre(module, plain));
    EXPECT_EQ(moduleContainer->ResolveAll<UI::DependedUiBase>().front(), ui);
    // Exactly Module is bound under Module alone.
    EXPECT_FALSE(moduleContainer->HasBinding<Module>("Module"));
}

TEST_F(ModuleInstallTest, APartThatDoesNotNameItsOwnClassIsFoundOnlyUnderItsBaseClass)
{
    auto* part = engine::SceneObject::Create("Forgetful")->AddComponent<Forgetful>();
    engine::DiContainer moduleContainer;
    part->InstallBindings(moduleContainer);
    EXPECT_TRUE(log.Contains(Level::Error, "Forgetful does not bind its own contracts"));
    // The fallback binds the part as a Module under its class name, so a lookup by that id works
    // while one by TestModule finds nothing.
    EXPECT_EQ(moduleContainer.ResolveId<Module>("Forgetful"), part);
    EXPECT_FALSE(moduleContainer.HasBinding<TestModule>());
}

TEST_F(ModuleInstallTest, ATemplateModuleBindsItsPartsInItsOwnContainerAndIsRegisteredWhileItLives)
{
    Write("animators/ModuleStates.json", R"({"layers": [{"name": "Base", "defaultState": "idle",
        "states": [{"name": "idle", "behaviours": [{"type": "module-test.State"}]}]}]})");
    Boot();
    // The controller name matches the animator file written above without its extension, and the
    // two field values are paths from the root to the Camera and Environment children.
    engine::ObjectContext* context = Instantiate(ModuleTemplate("Tests.Modules.TestModule, Tests",
        {UiPart("Tests.Modules.TestUi, Tests"), Child("View", {{{"$type", "Tests.Modules.TestView, Tests"}}}),
            Child("Camera", {{{"$type", "Engine.Camera, Engine"}}}), Child("Environment", nlohmann::ordered_json::array()),
            Child("States", {{{"$type", "Engine.Animator, Engine"}, {"Controller", "ModuleStates"}}})},
        {{"_camera", {{"component", "Root/Camera"}}}, {"_environment", {{"object", "Root/Environment"}}}}));
    ASSERT_NE(context, nullptr);
    auto* module = Part<TestModule>(context);
    auto* view = Part<TestView>(context);
    auto* ui = Part<TestUi>(context);
    auto* camera = Part<engine::Camera>(context);
    // Children follow the order of the template's list: UI part 0, View 1, Camera 2, Environment
    // 3, States 4. Inserting a child before Environment shifts this index.
    engine::SceneObject* environment = context->GetSceneObject().Children().at(3).get();
    engine::DiContainer& own = context->Container();

    // Registered once every part had initialised.
    ASSERT_EQ(registry.added.size(), 1u);
    EXPECT_EQ(registry.added[0].container, &own);
    EXPECT_EQ(registry.added[0].module, module);
    EXPECT_EQ(registry.added[0].stage, SubscriptionStage::Inactive);

    EXPECT_EQ(own.ResolveId<Module>("TestModule"), module);
    EXPECT_EQ(own.Resolve<TestModule>(), module);
    EXPECT_EQ(own.Resolve<IWatched>(), static_cast<IWatched*>(module));
    EXPECT_EQ(own.Resolve<ModuleViewBase>(), view);
    EXPECT_EQ(own.Resolve<UI::DependedUiBase>(), ui);
    EXPECT_EQ(own.Resolve<TestState>(), context->GetSceneObject().GetComponentInChildren<engine::Animator>()->GetBehaviours<TestState>().at(0));
    // The outer container must not learn of the module: its bindings stay local to the context.
    EXPECT_FALSE(container->HasBinding<Module>());
    EXPECT_EQ(view->Module(), module);
    EXPECT_EQ(view->ModuleBase(), module);
    EXPECT_EQ(ui->Module(), module);
    EXPECT_TRUE(module->Dependent());
    EXPECT_EQ(own.Resolve<engine::Context>(), static_cast<engine::Context*>(context));
    EXPECT_EQ(module->Context(), static_cast<engine::Context*>(context));

    // The camera and environment follow the module's show state from its initialisation on.
    EXPECT_FALSE(camera->Enabled());
    EXPECT_FALSE(environment->ActiveSelf());
    module->Show({});
    EXPECT_TRUE(camera->Enabled());
    EXPECT_TRUE(environment->ActiveSelf());
    module->Hide();
    EXPECT_FALSE(camera->Enabled());
    EXPECT_FALSE(environment->ActiveSelf());

    engine::DestroyImmediate(&context->GetSceneObject());
    // After the destruction own serves as an address to compare and must not be used to resolve
    // anything.
    EXPECT_THAT(registry.removed, ElementsAre(&own));
    EXPECT_FALSE(log.Contains(Level::Error, ""));
}

} // namespace
