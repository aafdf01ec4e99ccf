/*
 * Boots the whole application inside a test engine and follows start-up from the splash screen
 * over the loading bar to the first module or game scene. The shared fixture owns the log, store,
 * engine and application. Tests adjust installers or content before calling Boot, then step frames
 * until a condition holds, because much of start-up is spread over frames. Later parts put in
 * scripted waiters and a sub-loader, run the loading screen by itself, and check the debug
 * console's crash command and the physics settings read at boot.
 */
#include "Application.h"
#include "GameTypes.h"
#include "framework/commands/ActionCommand.h"
#include "framework/loading/AbstractWaiter.h"
#include "framework/storage/IStorage.h"
#include "framework/loading/CoreLoader.h"
#include "framework/loading/LoadingScreenController.h"
#include "framework/loading/SplashScreenController.h"
#include "modules/audio/IAudioManager.h"
#include "modules/core/Module.h"
#include "modules/proxy/OrvexAdsProxy.h"
#include "modules/proxy/OrvexAnalyticsProxy.h"
#include "modules/rewards/RewardsResourcesManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/OrvexAdsAnalytics.h"
#include "modules/core/ModulesContainer.h"
#include "modules/core/ModulesController.h"
#include "modules/model/common/DataModel.h"

#include "engine/assets/ContentFolder.h"
#include "engine/assets/Template.h"
#include "engine/context/ProjectContext.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Layers.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeName.h"
#include "engine/core/SceneObject.h"
#include "engine/debug/DebugConsole.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "tests/engine/storage/ScratchDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace Orvex::Modules::Core::Loading;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

// Members are built in the order they are declared and destroyed in reverse. The log capture comes
// first, so it already listens while the engine and the application are constructed, and the
// application goes before the engine and the store it was given.
class BootTest : public ::testing::Test {
protected:
    template <class T>
    T* Find()
    {
        // Boot objects are searched for in the keep-alive scene, which outlasts the unloading of
        // the boot scene. Inactive objects count as well, since the loading screen has to be found
        // while it is still hidden. The result is null when no root holds a T.
        for (engine::SceneObject* root : engine.Scenes().KeepAliveScene().RootObjects())
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }

    engine::LogCapture log;
    engine::MemoryKeyValueStore store;
    engine::Engine engine;
    Pinfray::Application application{store};
};

TEST_F(BootTest, SplashThenLoadingBarThenTheMainModule)
{
    application.Boot();
    // Boot alone does not bring up the screens; the tests that look for them step at least one
    // frame first.
    engine.Step();
    auto* splash = Find<SplashScreenController>();
    auto* loading = Find<LoadingScreenController>();
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(splash->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(loading->GetSceneObject().ActiveSelf());

    // The one-second splash clip plays at 1/2.5 speed.
    ASSERT_TRUE(engine.StepUntil([&] { return !splash->GetSceneObject().ActiveSelf(); }, 1000));
    // One second at 1/2.5 speed lasts 1 / 0.4 = 2.5 seconds.
    EXPECT_NEAR(engine.Time().Elapsed(), 2.5, 0.1);
    EXPECT_TRUE(loading->GetSceneObject().ActiveSelf());

    // 25 % and 55 % at once, then the module sub-loader's share, never going back.
    std::vector<float> targets;
    loading->ProgressTargetChanged().Add([&](float target) { targets.push_back(target); });
    ASSERT_TRUE(engine.StepUntil([&] { return !loading->GetSceneObject().ActiveSelf(); }, 200));
    // Guards the indexing below: two fixed stages and at least one report from the sub-loader.
    ASSERT_GE(targets.size(), 3u);
    EXPECT_EQ(targets[0], 0.25f);
    EXPECT_EQ(targets[1], 0.55f);
    // is_sorted accepts equal neighbours, so a repeated target is fine and only a step backwards
    // fails.
    EXPECT_TRUE(std::is_sorted(targets.begin(), targets.end()));
    EXPECT_EQ(targets.back(), 1.0f);
    EXPECT_EQ(loading->GetTransform().Find("Percent")->GetComponent<engine::Text>()->GetText(), "100%");

    // The sub-loader unloaded the boot scene itself, since the main module brought its own.
    auto& container = application.Context().Container();
    auto* modules = container.Resolve<Orvex::Modules::Core::ModulesController>();
    ASSERT_NE(modules, nullptr);
    Orvex::Modules::Core::Module* shown = modules->Container().GetActiveModule();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->TypeName(), "CustomGameCoreModule");
    EXPECT_EQ(engine.Scenes().GetSceneByBuildIndex(Pinfray::Application::BootSceneIndex), nullptr);
    // The scene is found by name but not under the game scene's build index, so it is the module's
    // own scene and not the one the boot object loads when there are no modules.
    EXPECT_NE(engine.Scenes().GetSceneByName("GameScene"), nullptr);
    EXPECT_EQ(engine.Scenes().GetSceneByBuildIndex(Pinfray::Application::GameSceneIndex), nullptr);

    // The installers of the audio, the reward catalogue and the decorated services are in.
    EXPECT_NE(container.Resolve<Orvex::Modules::Audio::IAudioManager>(), nullptr);
    EXPECT_NE(container.Resolve<Orvex::Modules::Rewards::RewardsResourcesManager>(), nullptr);
    // The cast succeeds only if the container hands out the decorating proxy; a plain service
    // behind the same interface would give null and fail.
    EXPECT_NE(dynamic_cast<Orvex::Modules::Core::Proxy::OrvexAdsProxy*>(container.Resolve<Orvex::Core::Ads::IAds>()), nullptr);
    EXPECT_NE(dynamic_cast<Orvex::Modules::Core::Proxy::OrvexAnalyticsProxy*>(container.Resolve<Orvex::Core::Analytics::IAnalytics>()), nullptr);

    // The analytics installers: the process's hub, a manager per service, and the milestones and
    // remote configuration among the start-up steps.
    EXPECT_EQ(container.Resolve<Orvex::Core::Analytics::OrvexAdsAnalytics>(), &Orvex::Core::Analytics::OrvexAdsAnalytics::Instance());
    std::vector<std::string> managers;
    for (auto* manager : container.ResolveAll<Orvex::Core::Analytics::AnalyticsManager>())
        managers.emplace_back(Orvex::Core::Analytics::ServiceName(manager->AnalyticsType()));
    // Order counts here: the managers are expected in exactly this sequence, so a new or moved
    // analytics installer changes the list.
    EXPECT_THAT(managers, ElementsAre("amplitude", "appmetrica", "appsflyer", "facebook", "firebase"));
    std::vector<int> waiters;
    for (auto* waiter : container.ResolveAll<IWaiter>()) waiters.push_back(waiter->Order());
    // Compared without order, because the sequence in which waiters are resolved does not decide
    // when they run. Their Order() does, lowest first.
    EXPECT_THAT(waiters, UnorderedElementsAre(-100, -60, -45, -40));

    EXPECT_EQ(engine.Time().TargetFrameRate(), 60);
    EXPECT_EQ(engine.Time().VSyncCount(), 0);
    EXPECT_EQ(application.Language(), "en");
    // Every data model was loaded: a fresh profile is written with its defaults.
    EXPECT_FALSE(store.GetString("Modules.Core.Modules.Scripts.Model.User.User").empty());
    // Without a Firebase SDK, as in the editor, remote config is off: no update, so no issue line.
    EXPECT_THAT(log.Messages(engine::Log::Level::Error), IsEmpty());
}

// Leaves start-up without sub-loaders, as a game without modules would be.
class NoSubLoadersInstaller : public engine::Installer {
public:
    // Unbinding can only take away what is already bound, so this has to run after the installers
    // that bind sub-loaders. The test adds it to the config installers for that.
    void InstallBindings() override { Container().Unbind<IAppSubLoader>(); }
};

// Leaves out the installers of the services, whose start-up steps take a frame each.
void LeaveOutStartUpSteps()
{
    // The hook edits the list of template installers before they are run, so it must be registered
    // before Boot. Installers are matched by name; if one is renamed, it stays in and its start-up
    // step takes up frames again.
    engine::ProjectContext::AddPreInstallHook([](engine::ProjectContext& context) {
        std::erase_if(context.TemplateInstallers(), [](const auto& installer) {
            const std::string& name = installer->Name();
            return name == "IpApiInstaller" || name == "IdfaInstaller" || name == "MoPubInstaller" || name == "OrvexAdsInstaller" ||
                name == "CustomFirebaseInstaller";
        });
    });
}

TEST_F(BootTest, WithNoWaitersAndNoSubLoadersTheBarReachesTheEndInOneFrameAndTheGameSceneLoads)
{
    application.Context().ConfigInstallers().push_back(std::make_shared<NoSubLoadersInstaller>());
    LeaveOutStartUpSteps();
    application.Boot();
    engine.Step();
    auto* splash = Find<SplashScreenController>();
    auto* loading = Find<LoadingScreenController>();
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(engine.StepUntil([&] { return !splash->GetSceneObject().ActiveSelf(); }, 1000));

    // Pairs each target with its frame number, so the test can tell four reports in one frame from
    // the same reports spread over several.
    std::vector<std::pair<std::int64_t, float>> targets;
    loading->ProgressTargetChanged().Add([&](float target) { targets.emplace_back(engine.Time().FrameCount(), target); });
    ASSERT_TRUE(engine.StepUntil([&] { return !targets.empty() && targets.back().second == 1.0f; }, 100));
    const std::int64_t frame = targets.front().first;
    using Target = std::pair<std::int64_t, float>;
    // The second 0.55 comes from the module stage, which has nothing to add without sub-loaders:
    // targets are reported even when unchanged. The frame is taken from the first report, so only
    // its being shared matters, not its number.
    EXPECT_THAT(targets, ElementsAre(Target{frame, 0.25f}, Target{frame, 0.55f}, Target{frame, 0.55f}, Target{frame, 1.0f}));

    // The boot object itself then loads the game scene and unloads the boot scene.
    ASSERT_TRUE(engine.StepUntil([&] { return !loading->GetSceneObject().ActiveSelf(); }, 100));
    EXPECT_EQ(engine.Scenes().GetSceneByBuildIndex(Pinfray::Application::BootSceneIndex), nullptr);
    // The opposite of the boot with modules: here the game scene is loaded under its build index.
    EXPECT_NE(engine.Scenes().GetSceneByBuildIndex(Pinfray::Application::GameSceneIndex), nullptr);
    EXPECT_NE(application.Context().Container().Resolve<Orvex::Storage::IStorage>(), nullptr);
}

TEST_F(BootTest, WithTheLoadingScreensOffStartUpEndsInTheMainModuleAndTheBarStaysUp)
{
    // The shipped content with the boot object's loading screens switched off.
    engine::testing::ScratchDirectory content;
    std::filesystem::copy(engine::ContentFolder::Default(), content.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path bootScene = content / "resources/Scenes/Boot.json";
    nlohmann::ordered_json boot = nlohmann::ordered_json::parse(std::ifstream(bootScene));
    // Relies on the boot loader being the first component in the scene file. If another is put
    // before it, the switch lands on the wrong component and the loading screens stay on.
    boot["components"][0]["m_useTallundLoadings"] = false;
    engine::testing::WriteFile(bootScene, boot.dump());
    // Set only around Boot, so later tests get the default content again. Boot must take the
    // folder over during the call, as the variable is gone before the first frame.
    setenv("PINFRAY_CONTENT_DIR", content.Path().c_str(), 1);
    application.Boot();
    unsetenv("PINFRAY_CONTENT_DIR");

    engine.Step();
    auto* loader = Find<CoreLoader>();
    auto* splash = Find<SplashScreenController>();
    auto* loading = Find<LoadingScreenController>();
    ASSERT_NE(loader, nullptr);
    // With the screens off there is no splash phase: the bar is up from the first frame, without
    // the publisher logo.
    EXPECT_FALSE(splash->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(loading->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(loading->GetTransform().Find("PublisherLogo")->GetSceneObject().ActiveSelf());

    // The bar never hides in this mode, so waiting for it as the other tests do would run into the
    // frame limit. The loader's own flag marks the end instead.
    ASSERT_TRUE(engine.StepUntil([&] { return loader->IsBootCompleted(); }, 200));
    auto* modules = application.Context().Container().Resolve<Orvex::Modules::Core::ModulesController>();
    ASSERT_NE(modules->Container().GetActiveModule(), nullptr);
    EXPECT_EQ(modules->Container().GetActiveModule()->TypeName(), "CustomGameCoreModule");
    EXPECT_TRUE(loading->GetSceneObject().ActiveSelf()) << "nothing hides the bar when the loading screens are off";
    EXPECT_FALSE(loader->GetTransform().Find("BootCamera")->GetSceneObject().ActiveSelf());
}

TEST_F(BootTest, StartUpLoadsExactlyTheGamesDataModels)
{
    // No frame is stepped: the models can be resolved as soon as Boot returns.
    application.Boot();
    std::vector<std::string> models;
    for (auto* model : application.Context().Container().ResolveAll<Modules::Core::Modules::Scripts::Model::Common::DataModel<>>())
        models.push_back(engine::FullTypeNameOf(*model));
    // The game-core module's session model comes with its installer; the game data binds itself.
    EXPECT_THAT(models, ElementsAre("Orvex.GameCore.Main.DataModel", "Modules.Core.Modules.Scripts.Model.User.User",
                            "Modules.Core.Modules.Scripts.Model.GameData.GameDataModel"));
}

TEST_F(BootTest, ASecondBootObjectDestroysItself)
{
    application.Boot();
    engine.StepFrames(2);
    auto* first = Find<CoreLoader>();
    ASSERT_NE(first, nullptr);
    // Brings in a second boot object while the first is alive in the keep-alive scene. The frames
    // after it leave time for the scene to load and the duplicate to go.
    engine.Scenes().LoadSceneAsync(Pinfray::Application::BootSceneIndex);
    engine.StepFrames(2);
    // Counts loaders in the ordinary scenes, inactive ones included, so a duplicate that was
    // merely switched off would still show. The first loader is not among them, which makes zero
    // the right count.
    int loaders = 0;
    for (int i = 0; i < engine.Scenes().SceneCount(); ++i)
        for (engine::SceneObject* root : engine.Scenes().GetSceneAt(i)->RootObjects())
            loaders += static_cast<int>(root->GetComponentsInChildren<CoreLoader>(true).size());
    EXPECT_EQ(loaders, 0);
    EXPECT_EQ(Find<CoreLoader>(), first);
}

} // namespace

namespace {

// A start-up step that finishes at once with a preset result and writes its order into a list
// owned by the test. The list then shows which steps ran and in what sequence.
class OrderedWaiter : public AbstractWaiter {
public:
    OrderedWaiter(int order, bool result, std::vector<int>* ran)
        : m_order(order)
        , m_result(result)
        , m_ran(ran)
    {
    }
    int Order() const override { return m_order; }

protected:
    void Execute() override
    {
        // Recorded before completing, so anything that completion sets off already finds this step
        // in the list.
        m_ran->push_back(m_order);
        Complete(m_result);
    }

private:
    int m_order;
    bool m_result;
    std::vector<int>* m_ran;
};

// A sub-loader that does no work: its command reports full progress and succeeds in the same call.
class CountingSubLoader : public IAppSubLoader {
public:
    const engine::ReadOnlyReactiveProperty<float>& LoadingProgress() const override { return m_progress; }
    std::shared_ptr<Orvex::Core::Commands::AbstractCommand> GetLoader() override
    {
        // Counts requests for a command, not runs of it. The command captures this object, so the
        // sub-loader must still exist when the command runs.
        ++started;
        return std::make_shared<Orvex::Core::Commands::custom::ActionCommand>([this](std::function<void(bool)> done) {
            // Progress reaches the end before done is called, so a listener sees 1 while the
            // command is still running.
            m_progress.SetValue(1.0f);
            done(true);
        });
    }
    int started = 0;

private:
    engine::ReactiveProperty<float> m_progress{0.0f};
};

class StartUpInstaller : public engine::Installer {
public:
    StartUpInstaller(std::vector<int>* ran, CountingSubLoader* subLoader)
        : m_ran(ran)
        , m_subLoader(subLoader)
    {
    }
    void InstallBindings() override
    {
        // Bound in the order -40, -60, -100, the reverse of the expected run, so the right
        // sequence can only come from sorting by Order(). The middle one fails.
        Container().Bind<IWaiter>().To<OrderedWaiter>(-40, true, m_ran).AsCached();
        Container().Bind<IWaiter>().To<OrderedWaiter>(-60, false, m_ran).AsCached();
        Container().Bind<IWaiter>().To<OrderedWaiter>(-100, true, m_ran).AsCached();
        // The test's own instance is bound, not a new one, so the test can read its counter
        // afterwards.
        Container().Bind<IAppSubLoader>().FromInstance(m_subLoader);
    }

private:
    std::vector<int>* m_ran;
    CountingSubLoader* m_subLoader;
};

TEST_F(BootTest, AFailingWaiterEndsTheWaitersAndStartUpGoesOn)
{
    std::vector<int> ran;
    CountingSubLoader subLoader;
    application.Context().Installers().push_back(std::make_shared<StartUpInstaller>(&ran, &subLoader));
    application.Boot();
    ASSERT_TRUE(engine.StepUntil([&] { return subLoader.started > 0; }, 1000));

    // -100 succeeds, -60 fails, and -40 is never started. The failure ends the waiters but not
    // start-up, as the sub-loader is still asked for its command, once.
    EXPECT_THAT(ran, ElementsAre(-100, -60));
    EXPECT_EQ(subLoader.started, 1);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Sequence command failed."));
}

TEST(LoadingScreenTest, PercentTextDropsTheFractionAndOnlyTheEndWritesHundred)
{
    // Nothing is booted here, so the game's types have to be registered by hand before the
    // template names one of them in "$type".
    Pinfray::RegisterGameTypes();
    engine::Engine engine;
    std::string error;
    // The controller finds its text through the path "Loading/Percent", which starts at the
    // template's root, so the names in the JSON must agree with it. The speed of 50 lets the shown
    // value reach its target within the 60 frames below.
    auto screen = engine::Template::Create(nlohmann::ordered_json::parse(R"({
      "name": "Loading",
      "components": [{"$type": "Orvex.Modules.Core.Loading.LoadingScreenController, Pinfray",
                      "m_percent": {"component": "Loading/Percent"}, "m_speed": 50}],
      "children": [{"name": "Percent", "components": [{"$type": "Engine.UI.Text, Engine"}]}]
    })"), nullptr, error);
    ASSERT_TRUE(screen) << error;
    engine::SceneObject* instance = screen->Instantiate();
    auto* loading = instance->GetComponent<LoadingScreenController>();
    auto* percent = instance->GetTransform().Find("Percent")->GetComponent<engine::Text>();

    loading->Initialize(false);
    loading->ChangeProgress(0.999f);
    engine.StepFrames(60);
    EXPECT_NEAR(loading->ShownValue(), 0.999f, 1e-4f);
    // 99.9 percent is cut to 99, not rounded, so the bar cannot claim to be finished early.
    EXPECT_EQ(percent->GetText(), "99%");
    // Writes the final text during the call; no frame is stepped before it is checked.
    loading->EndProgress();
    EXPECT_EQ(percent->GetText(), "100%");
}

} // namespace

namespace {

// A developer tool: release builds leave the page out, so no player can raise test errors.
TEST_F(BootTest, TestCrashIsOfferedInDevelopmentBuildsAndReportsOnTheFirstFrameAndEvery61st)
{
    application.Boot();
    auto& console = engine.Extension<engine::DebugConsole>();
    const bool offered = console.Run("Tools", "TestCrash");
    // Run tells whether the command exists, which must match the kind of build. Where it does not,
    // the test ends here, as there is nothing to step.
    ASSERT_EQ(offered, engine::IsDevelopmentBuild);
    if (!offered) return;
    // Drops what boot logged, so the count covers only the frames stepped below.
    log.Clear();
    // The reports are 61 frames apart: 1, 1 + 61 = 62 and 62 + 61 = 123. Stopping at 122 would
    // give only two.
    engine.StepFrames(123); // frames 1, 62 and 123
    EXPECT_EQ(log.Count(engine::Log::Level::Error, "test exception please ignore"), 3);
}

} // namespace

namespace {

// Boots the shipped content with its physics settings file replaced, or removed when given no
// text. Beforehand the engine runs values no settings file gives, so the boot is seen changing them.
class PhysicsSettingsBootTest : public BootTest {
protected:
    // A null text means no settings file at all, which is a different case from a file with bad
    // content.
    void BootWithSettings(const char* text)
    {
        std::filesystem::copy(engine::ContentFolder::Default(), content.Path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path file = content / "resources/PhysicsSettings.json";
        if (text) engine::testing::WriteFile(file, text);
        else std::filesystem::remove(file);
        // Must come before Boot, which is expected to overwrite both. Neither 0.05 nor zero
        // gravity is a default, so a boot that left them alone would fail the checks.
        engine.Time().SetFixedStep(0.05f);
        World().SetGravity(glm::vec3(0.0f));
        setenv("PINFRAY_CONTENT_DIR", content.Path().c_str(), 1);
        application.Boot();
        unsetenv("PINFRAY_CONTENT_DIR");
    }

    engine::PhysicsWorld& World() { return engine.Extension<engine::PhysicsWorld>(); }

    // Shared by the missing and the corrupt case: both must end with the same values and the same
    // closing error, besides the error that tells the cause.
    void ExpectDefaults()
    {
        EXPECT_FLOAT_EQ(engine.Time().FixedStep(), 0.02f);
        EXPECT_EQ(World().Gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
        EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "PhysicsSettings: no settings could be read from the resource 'PhysicsSettings'; the defaults apply"));
    }

    engine::testing::ScratchDirectory content;
};

TEST_F(PhysicsSettingsBootTest, ABootedGameRunsTheSettingsOfContent)
{
    BootWithSettings(R"({"$type": "Engine.PhysicsSettings, Engine", "m_Gravity": [0, -3, 0], "m_FixedTimestep": 0.01,
        "m_IgnoredLayerPairs": [["UI", "Default"]]})");
    // The settings are in force when Boot returns, without a frame. 0.01 and -3 differ from the
    // defaults and from the values set beforehand, so they can only come from the file.
    EXPECT_FLOAT_EQ(engine.Time().FixedStep(), 0.01f);
    EXPECT_EQ(World().Gravity(), glm::vec3(0, -3, 0));
    // The file names the layers, while the query takes numbers; Default is layer 0.
    EXPECT_TRUE(World().GetIgnoreLayerCollision(engine::Layers::NameToLayer("UI"), 0));
    EXPECT_TRUE(log.Messages(engine::Log::Level::Error).empty());
}

TEST_F(PhysicsSettingsBootTest, MissingSettingsAreLoggedAndTheDefaultsApply)
{
    BootWithSettings(nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Resource 'PhysicsSettings' not loaded"));
    ExpectDefaults();
}

TEST_F(PhysicsSettingsBootTest, CorruptSettingsAreLoggedAndTheDefaultsApply)
{
    // The gravity here is valid and only the time step is not. ExpectDefaults still wants -9.81,
    // so one bad member rejects the whole file instead of applying half of it.
    BootWithSettings(R"({"$type": "Engine.PhysicsSettings, Engine", "m_Gravity": [0, -3, 0], "m_FixedTimestep": "fast"})");
    // The error gives the path of the offending member within the JSON.
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "/m_FixedTimestep"));
    ExpectDefaults();
}

} // namespace
