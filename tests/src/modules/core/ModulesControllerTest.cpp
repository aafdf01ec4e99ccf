/*
 * Drives the modules controller from request to result: showing, hiding, chaining one after the
 * other, and registering modules by hand. TryShowModule and HideModule return an operation, or
 * null when there is nothing to run, and Finish waits for that operation to end and gives its
 * success. Meanwhile panel and module events are noted in one list, whose sequence Order lets a
 * test check, and Settle lets work that outlasts the operation die down, such as the overlay's
 * hiding. Load times and validator answers are static settings of SlowModule and SwitchValidator,
 * changed by a test before the step that reads them.
 */
#include "tests/src/modules/core/ModulesFixture.h"

#include "framework/ui/loading/UILoadingAwaiter.h"
#include "modules/core/operations/HideLoadingOperation.h"

#include <gmock/gmock.h>

using namespace Orvex::Modules::Core;
using namespace Orvex::Modules::Core::testing;
using Orvex::Core::UI::StartShowPanelSignal;
using engine::Log::Level;
using engine::testing::AssetId;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// Ids 1 to 6 name module templates and 10 to 12 panels; each must agree with the number used in
// the fixture's constructor below.
const std::string Plain = AssetId(1);
const std::string Slow = AssetId(2);
const std::string WithUi = AssetId(3);
const std::string BrokenUi = AssetId(4);
const std::string BrokenTemplate = AssetId(5);
const std::string ArgsModule = AssetId(6);
const std::string StartPanel = AssetId(10);
const std::string NextPanel = AssetId(11);
const std::string BrokenPanel = AssetId(12);

int CountOf(const std::vector<std::string>& events, const std::string& what)
{
    return static_cast<int>(std::count(events.begin(), events.end(), what));
}

class ModulesControllerTest : public ModulesFixture {
protected:
    ModulesControllerTest()
    {
        const auto none = nlohmann::ordered_json::array();
        AddModule(1, ModuleTemplate("Tests.Modules.TestModule, Tests", none));
        AddModule(2, ModuleTemplate("Tests.Modules.SlowModule, Tests", none));
        AddModule(3, ModuleTemplate("Tests.Modules.TestModule, Tests", {UiPart("Tests.Modules.TestUi, Tests", StartPanel)}));
        AddModule(4, ModuleTemplate("Tests.Modules.TestModule, Tests", {UiPart("Tests.Modules.TestUi, Tests", BrokenPanel)}));
        // A module id filled through AddPanel, as with panel 12, because the content is raw text
        // that does not parse.
        AddPanel(5, "{ not a template");
        AddModule(6, ModuleTemplate("Tests.Modules.TestArgsModule, Tests", none));
        AddPanel(10, PanelOf("Start", "Tests.Modules.TestModulePanel, Tests"));
        AddPanel(11, Orvex::Core::UI::testing::PanelTemplate("Next"));
        AddPanel(12, "{ not a template");
    }

    // Shows the module and waits for the show to end.
    void Show(const std::string& name)
    {
        // A failed assertion leaves this helper alone and the calling test runs on, so later
        // checks can fail as a consequence.
        ASSERT_EQ(Finish(modules->TryShowModule(name)), true) << name;
        ASSERT_TRUE(Showing(name)) << name;
    }

    Orvex::Core::UI::UILoadingAwaiter& Awaiter() { return *container->Resolve<Orvex::Core::UI::UILoadingAwaiter>(); }
};

TEST_F(ModulesControllerTest, AShowStartsInTheNextFramesQueuePhaseAndShowsTheModuleUnderTheLoadingPanel)
{
    // Static, so it applies to every SlowModule and has to be in place before the load reads it.
    SlowModule::LoadFrames = 10;
    BootModules({Config("SlowModule", Mode::UnloadOnHide, Slow)});
    std::int64_t lateUpdate = -1;
    // Runs just behind the behaviours in LateUpdate and stores the frame number. A request that
    // finds the same number was therefore made later in that same frame, which is how the queue
    // phase is told apart from an ordinary update.
    engine.Stages().Add(engine::FrameStage::LateUpdate, engine::StageOrder::Behaviours + 1, [&] { lateUpdate = Frame(); });
    bus->Subscribe<StartShowPanelSignal>([&](const StartShowPanelSignal& signal) {
        Note(fmt::format("request {}{}", Name(signal.PanelId), lateUpdate == Frame() ? " after late update" : ""));
    });
    bool returned = false;
    std::shared_ptr<ShowModuleOperation> signalled;
    bus->Subscribe<ShowModuleSignal>([&](const ShowModuleSignal& signal) {
        // The signal has to be raised inside TryShowModule, while the flag is still false, so a
        // listener gets the operation before it starts.
        EXPECT_FALSE(returned);
        EXPECT_EQ(signal.ModuleName, "SlowModule");
        signalled = signal.Operation;
    });

    const std::int64_t frame = Frame();
    const auto operation = modules->TryShowModule("SlowModule");
    returned = true;
    ASSERT_NE(operation, nullptr);
    EXPECT_EQ(signalled, operation);
    // The call itself loads nothing and opens no overlay; that waits for the next frame, checked
    // below as frame + 1.
    EXPECT_EQ(Registered("SlowModule"), nullptr);
    EXPECT_TRUE(events.empty());

    EXPECT_EQ(Finish(operation), true);
    Settle();
    EXPECT_TRUE(Showing("SlowModule"));
    EXPECT_EQ(events.front(), At("request loading after late update", frame + 1));
    EXPECT_THAT(Order(), ElementsAre("request loading after late update", "shown loading", "show event SlowModule", "hidden loading"));
    EXPECT_FALSE(manager->IsShow(LoadingPanel));
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

TEST_F(ModulesControllerTest, RegistrationReportsLaterShowStateChangesOnly)
{
    BootModules({});
    std::vector<std::string> registry;
    modules->ModuleAddedEvent.Add([&](Module& module) { registry.push_back("added " + module.TypeName()); });
    modules->ModuleRemoveEvent.Add([&](Module& module) { registry.push_back("removed " + module.TypeName()); });
    // Does by hand what a template's context does: bindings first, then injection, so that the
    // module is initialised and ready to be registered.
    auto part = [&](engine::DiContainer& own) {
        auto* module = engine::SceneObject::Create("Module")->AddComponent<TestModule>();
        module->InstallBindings(own);
        own.Inject(*module);
        return module;
    };
    engine::DiContainer own(*container);
    TestModule* module = part(own);
    // Shown before it is registered, so the empty event list after AddModuleFromContainer proves
    // that a state already reached is not reported.
    module->Show({});

    modules->AddModuleFromContainer(own);
    EXPECT_EQ(Registered("TestModule"), module);
    EXPECT_TRUE(events.empty());
    module->Hide();
    module->Show({});
    EXPECT_THAT(Order(), ElementsAre("hide event TestModule", "show event TestModule"));
    EXPECT_EQ(modules->Container().GetActiveModule(), module);

    // A second module of the same name is refused, and its container removes nothing.
    engine::DiContainer twin(*container);
    part(twin);
    modules->AddModuleFromContainer(twin);
    EXPECT_TRUE(log.Contains(Level::Error, "A module named 'TestModule' is registered already"));
    // Twin's own module never got in, so removing by this container must not take out the first
    // module that shares its name.
    modules->RemoveModule(twin);
    EXPECT_EQ(Registered("TestModule"), module);

    modules->RemoveModule(own);
    EXPECT_EQ(Registered("TestModule"), nullptr);
    module->Hide();
    // Removal ends the watch on the show state: this last Hide adds nothing to the two events
    // noted before.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_THAT(registry, ElementsAre("added TestModule", "removed TestModule"));
}

class DoubleTapTest : public ModulesControllerTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(DoubleTapTest, TwoShowsOfAModuleNotLoadedYetShareOneLoadAndBothComplete)
{
    BootModules({Config("TestModule", Mode::UnloadOnHide, GetParam())});

    // A double tap: both in one frame.
    std::vector<bool> results;
    // Loading begins in a later frame, so the second tap finds the module as unloaded as the first
    // did and must join its load instead of starting another.
    for (int tap = 0; tap < 2; ++tap)
        modules->TryShowModule("TestModule")->AddCompleted([&](Orvex::Core::Commands::ICommand&, bool success) { results.push_back(success); });

    engine.StepUntil([&] { return results.size() == 2; }, 120);
    Settle();
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_TRUE(Showing("TestModule"));
    EXPECT_EQ(modules->Container().ModuleContainersCount(), 1);
    int instances = 0;
    // Counts instances in the keep-alive scene, where modules made from templates are placed; a
    // second load would show up here even if its registration was refused.
    for (engine::SceneObject* root : engine.Scenes().KeepAliveScene().RootObjects())
        instances += static_cast<int>(root->GetComponentsInChildren<TestModule>().size());
    EXPECT_EQ(instances, 1);
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

// Without and with a UI part, whose start panel loads after the module.
INSTANTIATE_TEST_SUITE_P(Modules, DoubleTapTest, ::testing::Values(Plain, WithUi));

TEST_F(ModulesControllerTest, AShowWithoutConfigOrRefusedByTheValidatorIsNone)
{
    BootModules({Config("TestModule", Mode::UnloadOnHide, Plain, {}, true)});
    int signals = 0;
    bus->Subscribe<ShowModuleSignal>([&](const ShowModuleSignal&) { ++signals; });
    bus->Subscribe<StartShowPanelSignal>([&](const StartShowPanelSignal&) { ++signals; });
    SwitchValidator::Allowed = false;

    EXPECT_EQ(modules->TryShowModule("GiftsModule"), nullptr);
    EXPECT_EQ(modules->TryShowModule("TestModule"), nullptr);
    // GiftsModule has no config and is turned down before a validator comes into it, so the one
    // question is TestModule's.
    EXPECT_EQ(SwitchValidator::Asked, 1);
    Settle();
    EXPECT_EQ(signals, 0);
    EXPECT_EQ(Registered("TestModule"), nullptr);
}

TEST_F(ModulesControllerTest, AValidatorRefusingAtTheShowStepFailsTheShowAndLeavesTheModuleLoadedAndHidden)
{
    SlowModule::LoadFrames = 10;
    BootModules({Config("SlowModule", Mode::UnloadOnHide, Slow, {}, true)});
    const auto operation = modules->TryShowModule("SlowModule");
    ASSERT_NE(operation, nullptr);
    // The validator agreed when the show was requested and is asked again once the load is done,
    // so changing the answer in between makes the second check fail.
    SwitchValidator::Allowed = false;

    EXPECT_EQ(Finish(operation), false);
    Settle();
    // UnloadOnHide does not apply here: the module was loaded but never shown, so it stays
    // registered.
    ASSERT_NE(Registered("SlowModule"), nullptr);
    EXPECT_FALSE(Showing("SlowModule"));
    EXPECT_FALSE(manager->IsShow(LoadingPanel));
    EXPECT_THAT(Order(), ElementsAre("shown loading", "hidden loading"));
}

TEST_F(ModulesControllerTest, AShowToldNotToHideTheOverlayLeavesItToAHideLoadingOperation)
{
    SlowModule::LoadFrames = 10;
    BootModules({Config("SlowModule", Mode::UnloadOnHide, Slow)});
    const auto show = modules->TryShowModule("SlowModule");
    show->DontHideLoading();
    EXPECT_EQ(Finish(show), true);
    Settle();
    EXPECT_TRUE(Showing("SlowModule"));
    EXPECT_TRUE(manager->IsShow(LoadingPanel));

    const auto hide = container->Resolve<HideLoadingOperation::Factory>()->Create();
    hide->Execute();
    EXPECT_EQ(Finish(hide), true);
    Settle();
    EXPECT_FALSE(manager->IsShow(LoadingPanel));
}

struct FailedShow {
    const char* name;
    nlohmann::ordered_json config;
    bool assetsFail;
    friend void PrintTo(const FailedShow& show, std::ostream* out) { *out << show.name; }
};

class FailedShowTest : public ModulesControllerTest, public ::testing::WithParamInterface<FailedShow> {};

// Whatever fails, the caller hears of it and the overlay does not stay up.
TEST_P(FailedShowTest, CompletesWithFailureAndTakesTheOverlayDown)
{
    SlowModule::LoadFrames = 10;
    SlowModule::LoadResult = !GetParam().assetsFail;
    BootModules({GetParam().config});
    const std::string name = GetParam().config["m_name"];

    EXPECT_EQ(Finish(modules->TryShowModule(name)), false);
    Settle();
    EXPECT_FALSE(Showing(name));
    EXPECT_FALSE(manager->IsShow(LoadingPanel));
    // A load that fails early may never bring the overlay up, so the counts are compared with each
    // other and not with 1.
    EXPECT_EQ(CountOf(Order(), "shown loading"), CountOf(Order(), "hidden loading"));
    EXPECT_EQ(CountOf(Order(), "show event " + name), 0);
}

// Four points of failure: a template that does not parse, a template whose module is
// TestArgsModule while the config says Renamed, a UI part whose start panel is broken, and an
// asset load that ends in failure after ten frames.
INSTANTIATE_TEST_SUITE_P(Cases, FailedShowTest,
    ::testing::Values(FailedShow{"TemplateFailsToLoad", ModulesFixture::Config("TestModule", ModulesFixture::Mode::UnloadOnHide, BrokenTemplate), false},
        FailedShow{"ModuleNamedUnlikeItsConfig", ModulesFixture::Config("Renamed", ModulesFixture::Mode::UnloadOnHide, ArgsModule), false},
        FailedShow{"StartPanelFailsToLoad", ModulesFixture::Config("TestModule", ModulesFixture::Mode::UnloadOnHide, BrokenUi), false},
        FailedShow{"AssetsFailUnderTheOverlay", ModulesFixture::Config("SlowModule", ModulesFixture::Mode::UnloadOnHide, Slow), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModulesControllerTest, ARepeatedShowOfALoadedModuleWithAUiPartCompletes)
{
    BootModules({Config("TestModule", Mode::LoadOnStart, WithUi)});
    Show("TestModule");
    Module* module = Registered("TestModule");
    Settle();
    EXPECT_TRUE(manager->IsShow(StartPanel));
    ASSERT_EQ(Finish(modules->HideModule("TestModule")), true);
    Settle();
    EXPECT_FALSE(manager->IsShow(StartPanel));

    Show("TestModule");
    // The same pointer as before the hide: with LoadOnStart the instance is kept and shown again,
    // and its start panel has to come up a second time.
    EXPECT_EQ(Registered("TestModule"), module);
    Settle();
    EXPECT_TRUE(manager->IsShow(StartPanel));
    EXPECT_EQ(CountOf(Order(), "shown " + StartPanel), 2);
}

TEST_F(ModulesControllerTest, HidingAnUnknownNameIsNoneAndHidingAHiddenModuleSucceeds)
{
    BootModules({Config("TestModule", Mode::LoadOnStart, Plain)});
    EXPECT_EQ(modules->HideModule("Nobody"), nullptr);
    EXPECT_TRUE(log.Contains(Level::Error, "Orvex.Modules.Core.Module 'Nobody' not found"));

    Show("TestModule");
    ASSERT_EQ(Finish(modules->HideModule("TestModule")), true);
    std::vector<std::string> signals;
    // Subscribed after the first hide, so it hears the second one alone. That one still sends its
    // signal, but the module's state does not change, which is why the hide event count stays at
    // 1.
    bus->Subscribe<HideModuleSignal>([&](const HideModuleSignal& signal) { signals.push_back(signal.ModuleName); });
    EXPECT_EQ(Finish(modules->HideModule("TestModule")), true);
    EXPECT_THAT(signals, ElementsAre("TestModule"));
    EXPECT_FALSE(Showing("TestModule"));
    EXPECT_EQ(CountOf(Order(), "hide event TestModule"), 1);
}

struct ChainedShow {
    const char* name;
    int loadFrames;
    std::vector<std::string> order;
    friend void PrintTo(const ChainedShow& show, std::ostream* out) { *out << show.name; }
};

class ChainedShowTest : public ModulesControllerTest, public ::testing::WithParamInterface<ChainedShow> {};

// The old module goes the moment the new one's overlay becomes visible, else once the new one shows.
TEST_P(ChainedShowTest, AHideListenerShowsTheNextModuleFirst)
{
    BootModules({Config("TestModule", Mode::LoadOnStart, Plain), Config("SlowModule", Mode::UnloadOnHide, Slow)});
    Show("TestModule");
    SlowModule::LoadFrames = GetParam().loadFrames;
    events.clear();
    Awaiter().LoadingVisualShow.Add([this] { Note("visual"); });
    int showSignals = 0;
    bus->Subscribe<ShowModuleSignal>([&](const ShowModuleSignal&) { ++showSignals; });
    // The chain is added while the signal is being handled, before the hide has taken effect; the
    // result tells whether the show was accepted.
    bus->Subscribe<HideModuleSignal>([](const HideModuleSignal& signal) { EXPECT_TRUE(signal.Operation->AndShowModule("SlowModule")); });

    const auto operation = modules->HideModule("TestModule");
    int completions = 0;
    operation->AddCompleted([&](Orvex::Core::Commands::ICommand&, bool) { ++completions; });
    EXPECT_EQ(Finish(operation), true);
    Settle();
    EXPECT_TRUE(Showing("SlowModule"));
    EXPECT_FALSE(Showing("TestModule"));
    EXPECT_THAT(Order(), ::testing::ElementsAreArray(GetParam().order));
    // A chained show is part of the hide and sends no ShowModuleSignal, so listeners to that
    // signal do not hear of it.
    EXPECT_EQ(showSignals, 0);
    EXPECT_EQ(completions, 1);
}

// With 0 load frames no overlay appears, so SlowModule shows first and TestModule is hidden after
// it. With 45 the overlay's visual comes up in the meantime, and TestModule goes right then,
// before SlowModule shows.
INSTANTIATE_TEST_SUITE_P(Cases, ChainedShowTest,
    ::testing::Values(ChainedShow{"QuickLoad", 0, {"show event SlowModule", "hide event TestModule"}},
        ChainedShow{"LoadLongEnoughForTheOverlay", 45,
            {"shown loading", "visual", "hide event TestModule", "show event SlowModule", "hidden loading"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModulesControllerTest, AChainedShowOfAModuleThatCannotShowLeavesTheHideAlone)
{
    BootModules({Config("TestModule", Mode::LoadOnStart, Plain)});
    Show("TestModule");
    // No config exists for GiftsModule, so the chain is refused and the hide carries on as a plain
    // one.
    bus->Subscribe<HideModuleSignal>([](const HideModuleSignal& signal) { EXPECT_FALSE(signal.Operation->AndShowModule("GiftsModule")); });
    EXPECT_EQ(Finish(modules->HideModule("TestModule")), true);
    EXPECT_FALSE(Showing("TestModule"));
}

TEST_F(ModulesControllerTest, AChainedPanelHidesTheModuleOnceItsTemplateIsIn)
{
    BootModules({Config("TestModule", Mode::LoadOnStart, Plain)});
    Show("TestModule");
    std::shared_ptr<Orvex::Core::UI::ShowPanelCommand> panelShow;
    bus->Subscribe<HideModuleSignal>([&](const HideModuleSignal& signal) { signal.Operation->AndShowPanel(NextPanel); });

    const auto operation = modules->HideModule("TestModule");
    int completions = 0;
    bool loadedWhenDone = false;
    operation->AddCompleted([&](Orvex::Core::Commands::ICommand&, bool) {
        ++completions;
        // Evaluated at the moment of completion: the module has been hidden once and the panel is
        // not showing yet, so the operation ends before the panel is visible.
        loadedWhenDone = CountOf(Order(), "hide event TestModule") == 1 && !manager->IsShow(NextPanel);
    });
    EXPECT_EQ(Finish(operation), true);
    EXPECT_TRUE(loadedWhenDone);
    Settle();
    EXPECT_TRUE(manager->IsShow(NextPanel));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Showing("TestModule"));
}

TEST_F(ModulesControllerTest, AFinishedHideNoLongerFollowsTheOverlay)
{
    BootModules({Config("TestModule", Mode::LoadOnStart, Plain), Config("SlowModule", Mode::UnloadOnHide, Slow)});
    Show("TestModule");
    const auto hide = modules->HideModule("TestModule");
    ASSERT_EQ(Finish(hide), true);
    // Shown again after its hide ended, so a hide that still listened to the overlay would now
    // take the module down.
    Show("TestModule");

    // Long enough a load for the overlay's visual to come up.
    SlowModule::LoadFrames = 45;
    Awaiter().LoadingVisualShow.Add([this] { Note("visual"); });
    Show("SlowModule");
    EXPECT_THAT(Order(), Contains("visual"));
    EXPECT_TRUE(Showing("TestModule"));
}

struct UnloadCase {
    const char* name;
    bool fromScene;
    friend void PrintTo(const UnloadCase& unload, std::ostream* out) { *out << unload.name; }
};

class UnloadOnHideTest : public ModulesControllerTest, public ::testing::WithParamInterface<UnloadCase> {};

TEST_P(UnloadOnHideTest, TheHiddenModuleIsGoneAndItsNextShowLoadsItAgain)
{
    const bool fromScene = GetParam().fromScene;
    BootModules({fromScene ? Config("TestModule", Mode::UnloadOnHide, {}, {"ModuleScene"}) : Config("TestModule", Mode::UnloadOnHide, Plain)});
    // Boot is scene 0 and gets loaded here; ModuleScene is just listed, so that the module's show
    // can load it by name.
    engine.Scenes().SetBuildList({Scene("Boot"), Scene("ModuleScene", ModuleTemplate("Tests.Modules.TestModule, Tests", nlohmann::ordered_json::array()))});
    engine.Scenes().LoadScene(0);
    const Loading::LoadingModuleConfig& config = *loaderConfigs->Configs().front();
    // Looks in both places an instance can live: the keep-alive scene for a template, and
    // ModuleScene when it is loaded. GetSceneByName gives null otherwise, which skips the second
    // part.
    auto instances = [this] {
        int count = 0;
        for (engine::SceneObject* root : engine.Scenes().KeepAliveScene().RootObjects())
            count += static_cast<int>(root->GetComponentsInChildren<TestModule>(false).size());
        if (engine::Scene* scene = engine.Scenes().GetSceneByName("ModuleScene"))
            for (engine::SceneObject* root : scene->RootObjects()) count += static_cast<int>(root->GetComponentsInChildren<TestModule>(false).size());
        return count;
    };

    Show("TestModule");
    EXPECT_EQ(instances(), 1);
    ASSERT_EQ(Finish(modules->HideModule("TestModule")), true);
    Settle();
    EXPECT_EQ(Registered("TestModule"), nullptr);
    EXPECT_EQ(modules->Container().ModuleContainersCount(), 0);
    EXPECT_EQ(instances(), 0);
    // The template's handle has to be released along with the instance, or the asset would stay
    // held after the module is gone.
    EXPECT_FALSE(config.ModuleRef().Handle().IsValid());
    // Holds trivially for the template case, which never loads ModuleScene; in the scene case it
    // means the scene was unloaded.
    EXPECT_EQ(engine.Scenes().GetSceneByName("ModuleScene"), nullptr);

    Show("TestModule");
    EXPECT_EQ(instances(), 1);
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnloadOnHideTest, ::testing::Values(UnloadCase{"Template", false}, UnloadCase{"Scene", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
