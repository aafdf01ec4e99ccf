/*
 * Runs the modules part of application start-up from the first progress value to completion. Start
 * boots the controller with the given configs, adds localization, loads the boot scene, attaches
 * listeners and then executes the sub-loader's command. From there a test steps the engine and
 * reads what the listeners gathered: progress values, events with their frames, and the questions
 * put to waiting modules. The cases cover a plain run, modules that hold the loading screen, the
 * choice of language, and loads that fail.
 */
#include "tests/src/modules/core/ModulesFixture.h"

#include "framework/storage/IStorage.h"
#include "modules/core/loading/ModulesAppSubLoader.h"

#include "engine/localization/Localization.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace Orvex::Modules::Core;
using namespace Orvex::Modules::Core::testing;
using Orvex::Modules::Core::Loading::IAppSubLoader;
using Orvex::Modules::Core::Loading::ModulesAppSubLoader;
using engine::testing::AssetId;
using ::testing::Each;
using ::testing::ElementsAre;

namespace {

// The ids match the numbers given to AddModule and AddPanel in the fixture's constructor; number 4
// is text that does not parse as a template.
const std::string Plain = AssetId(1);
const std::string First = AssetId(2);
const std::string Second = AssetId(3);
const std::string BrokenTemplate = AssetId(4);

// Sets LC_ALL for one test, since the sub-loader reads the device language afresh.
class DeviceLanguage {
public:
    // Must be created before Start, because the language is read during start-up.
    explicit DeviceLanguage(const char* setting)
    {
        if (const char* old = std::getenv("LC_ALL")) m_old = old;
        setenv("LC_ALL", setting, 1);
    }
    ~DeviceLanguage()
    {
        // An unset variable and an empty one are different states, so the old value is kept as an
        // optional and the variable is removed if there was none.
        if (m_old) setenv("LC_ALL", m_old->c_str(), 1);
        else unsetenv("LC_ALL");
    }

private:
    std::optional<std::string> m_old;
};

class ModulesAppSubLoaderTest : public ModulesFixture {
protected:
    ModulesAppSubLoaderTest()
    {
        const auto none = nlohmann::ordered_json::array();
        AddModule(1, ModuleTemplate("Tests.Modules.TestModule, Tests", none));
        AddModule(2, ModuleTemplate("Tests.Modules.FirstWaiter, Tests", none));
        AddModule(3, ModuleTemplate("Tests.Modules.SecondWaiter, Tests", none));
        AddPanel(4, "{ not a template");
        Write("localization/en.json", R"({"hello": "Hello"})");
        Write("localization/ru.json", R"({"hello": "Privet"})");
        WaiterModule::Asked = &asked;
    }
    // The pointer is static and the modules live until the base destructor, which runs after the
    // asked list is gone. It is therefore cleared here.
    ~ModulesAppSubLoaderTest() override { WaiterModule::Asked = nullptr; }

    // Boots with only the boot scene loaded and starts the sub-loader.
    void Start(const std::vector<nlohmann::ordered_json>& configs, const std::string& mainModule = {},
        const std::function<void(engine::DiContainer&)>& moreBindings = {})
    {
        BootModules(configs, mainModule, [&](engine::DiContainer& bindings) {
            // Made inside the binding callback, so it is bound before the container starts and
            // after the test content has been written.
            localization = std::make_unique<engine::Localization>(store, content / "localization", "en");
            bindings.Bind<engine::Localization>().FromInstance(localization.get());
            if (moreBindings) moreBindings(bindings);
        });
        engine.Scenes().SetBuildList({Scene("Boot"), Scene("Game")});
        engine.Scenes().LoadScene(0);
        bus->Subscribe<ShowModuleSignal>([this](const ShowModuleSignal& signal) {
            Note("show " + signal.ModuleName);
            // Recorded at the moment of the signal, since the module may be registered later by
            // the show itself.
            registeredAtShow = Registered(signal.ModuleName) != nullptr;
        });
        subLoader = dynamic_cast<ModulesAppSubLoader*>(container->Resolve<IAppSubLoader>());
        ASSERT_NE(subLoader, nullptr);
        // Subscribed before Execute, so steps reported inside that call are recorded too.
        progressSubscription = subLoader->LoadingProgress().Subscribe([this](const float& value) { progress.push_back(value); });
        loader = subLoader->GetLoader();
        loader->AddCompleted([this](Orvex::Core::Commands::ICommand&, bool success) {
            Note("done");
            result = success;
        });
        loader->Execute();
    }

    std::unique_ptr<engine::Localization> localization;
    ModulesAppSubLoader* subLoader = nullptr;
    std::shared_ptr<Orvex::Core::Commands::AbstractCommand> loader;
    engine::Subscription progressSubscription;
    std::vector<float> progress;
    std::vector<std::string> asked;
    std::optional<bool> result;
    // Stays empty when no show signal was sent, so a test can tell that from a module that was not
    // registered.
    std::optional<bool> registeredAtShow;
};

TEST_F(ModulesAppSubLoaderTest, WithOnlyTheBootSceneTheRunEndsTwoFramesAfterTheMainModuleIsAskedFor)
{
    Start({Config("TestModule", Mode::LoadOnStart, Plain)}, "TestModule");
    ASSERT_TRUE(engine.StepUntil([&] { return result.has_value(); }, 60));

    EXPECT_EQ(result, true);
    EXPECT_THAT(progress, ElementsAre(0.0f, 0.45f, 0.75f, 0.95f, 1.0f));
    ASSERT_FALSE(events.empty());
    // Takes the frame from the end of the first event: "show TestModule 12" gives 12, so the show
    // event is due in frame 13 and "done" in frame 14.
    const std::int64_t asked = std::stoll(events[0].substr(events[0].rfind(' ') + 1));
    // The show is not waited for: a registered module is up a frame after it was asked for.
    EXPECT_THAT(events, ElementsAre(At("show TestModule", asked), At("show event TestModule", asked + 1), At("done", asked + 2)));
    EXPECT_EQ(registeredAtShow, true);
    EXPECT_EQ(engine.Scenes().SceneCount(), 1);
    EXPECT_NE(engine.Scenes().GetSceneByBuildIndex(0), nullptr);
    EXPECT_EQ(engine.Time().TargetFrameRate(), 60);
    EXPECT_EQ(engine.Time().VSyncCount(), 0);
}

TEST_F(ModulesAppSubLoaderTest, AModuleHoldingTheLoadingScreenHoldsStartUpAndTheNextIsAskedOnlyAfterIt)
{
    Start({Config("FirstWaiter", Mode::LoadOnStart, First), Config("SecondWaiter", Mode::LoadOnStart, Second)});
    ASSERT_TRUE(engine.StepUntil([&] { return !asked.empty(); }, 60));
    engine.StepFrames(10);
    EXPECT_EQ(progress.back(), 0.75f);
    // At least ten questions in ten frames: the module is asked again and again, not once.
    EXPECT_GE(asked.size(), 10u);
    EXPECT_THAT(asked, Each(std::string("FirstWaiter")));

    static_cast<WaiterModule*>(Registered("FirstWaiter"))->hold = false;
    // Cleared after the hold is lifted, so the list begins with the question that gets the new
    // answer.
    asked.clear();
    engine.StepFrames(5);
    EXPECT_EQ(progress.back(), 0.75f);
    ASSERT_FALSE(asked.empty());
    // FirstWaiter is asked one last time and lets go; from then on the questions go to
    // SecondWaiter, which still holds progress at 0.75.
    EXPECT_EQ(asked.front(), "FirstWaiter");
    EXPECT_THAT(std::vector<std::string>(asked.begin() + 1, asked.end()), Each(std::string("SecondWaiter")));

    static_cast<WaiterModule*>(Registered("SecondWaiter"))->hold = false;
    // A single frame is enough: the next question is answered with no, and progress moves from
    // 0.75 to 0.95.
    engine.Step();
    EXPECT_EQ(progress.back(), 0.95f);
    ASSERT_TRUE(engine.StepUntil([&] { return result.has_value(); }, 10));
}

struct Language {
    const char* device;
    const char* expected;
    friend void PrintTo(const Language& language, std::ostream* out) { *out << language.device; }
};

class StartUpLanguageTest : public ModulesAppSubLoaderTest, public ::testing::WithParamInterface<Language> {};

TEST_P(StartUpLanguageTest, IsTheDeviceLanguageWhenTranslatedElseEnglish)
{
    const DeviceLanguage device(GetParam().device);
    Start({});
    // Checked before any frame is stepped, so the language must be settled inside Execute.
    // "ru_RU.UTF-8" gives "ru" because ru.json exists; "de_DE.UTF-8" has no de.json and falls back
    // to "en".
    EXPECT_EQ(localization->Language(), GetParam().expected);
    EXPECT_EQ(store.GetString(engine::Localization::LanguageKey), GetParam().expected);
    // The Parameters source must be there exactly once; a count of 2 would mean it was added
    // again.
    EXPECT_EQ(std::count(localization->Sources().begin(), localization->Sources().end(), content / "localization" / "Parameters"), 1);
    ASSERT_TRUE(engine.StepUntil([&] { return result.has_value(); }, 60));
}

// The expected language serves as the test name, so a further case needs an expected value not
// used yet.
INSTANTIATE_TEST_SUITE_P(Cases, StartUpLanguageTest,
    ::testing::Values(Language{"ru_RU.UTF-8", "ru"}, Language{"de_DE.UTF-8", "en"}),
    [](const auto& info) { return std::string(info.param.expected); });

struct FailedLoad {
    const char* name;
    bool brokenModule;
    bool noStorage;
    friend void PrintTo(const FailedLoad& load, std::ostream* out) { *out << load.name; }
};

class FailedStartUpLoadTest : public ModulesAppSubLoaderTest, public ::testing::WithParamInterface<FailedLoad> {};

// The loads after the failed one do not run; the main module is still asked for, and loads then.
TEST_P(FailedStartUpLoadTest, DoesNotStopStartUp)
{
    std::vector<nlohmann::ordered_json> configs;
    // Placed ahead of TestModule, so the failure comes before TestModule's turn to load.
    if (GetParam().brokenModule) configs.push_back(Config("SlowModule", Mode::LoadOnStart, BrokenTemplate));
    configs.push_back(Config("TestModule", Mode::LoadOnStart, Plain));
    Start(configs, "TestModule", [noStorage = GetParam().noStorage](engine::DiContainer& bindings) {
        // Runs after the other bindings and before the container starts, so start-up finds no
        // storage at all.
        if (noStorage) bindings.Unbind<Orvex::Storage::IStorage>();
    });
    ASSERT_TRUE(engine.StepUntil([&] { return result.has_value(); }, 60));

    EXPECT_EQ(result, true);
    EXPECT_EQ(progress.back(), 1.0f);
    // TestModule is marked to load on start, yet it is not registered when its show is asked for:
    // the failure cut off its load.
    EXPECT_EQ(registeredAtShow, false);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Sequence command failed."));
    // Completion does not wait for the show, so the module gets further frames to load and appear.
    ASSERT_TRUE(engine.StepUntil([&] { return Showing("TestModule"); }, 60));
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedStartUpLoadTest,
    ::testing::Values(FailedLoad{"DataModel", false, true}, FailedLoad{"Module", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
