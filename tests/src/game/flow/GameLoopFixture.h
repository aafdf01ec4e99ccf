/*
 * Boots the real application on a private copy of the content and lets tests steer the game loop
 * frame by frame. Before a test body runs, every level file in the copy is rewritten to use a test
 * controller; the test may then edit levels or config, and Boot installs the service doubles,
 * starts the application and steps until the first sub-level state. After that, tests act through
 * the state hub and poll the loop's animator, the level loader and the doubles. Edits to start-up
 * content must come before Boot.
 */
#pragma once

#include "tests/src/game/flow/LoopDoubles.h"

#include "Application.h"
#include "GameTypes.h"
#include "game/flow/BaseGameState.h"
#include "game/flow/StateManagerProxy.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/levels/LevelLoader.h"
#include "game/flow/levels/UserExtension.h"
#include "game/flow/session/MainDataModel.h"

#include "framework/ui/UIManager.h"
#include "modules/model/user/User.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Template.h"
#include "engine/context/ProjectContext.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/context/MonoInstaller.h"
#include "engine/di/Installer.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Device.h"
#include "tests/engine/storage/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace Orvex::GameCore::testing {

// The shipped content, copied where a test may change it, and read from there while it lives.
class ContentCopy {
public:
    ContentCopy()
    {
        std::filesystem::copy(engine::ContentFolder::Default(), m_folder.Path(), std::filesystem::copy_options::recursive);
        // The environment variable belongs to the whole process, so only one copy can be in effect
        // at a time.
        setenv("PINFRAY_CONTENT_DIR", m_folder.Path().c_str(), 1);
    }
    // Members are destroyed after this body, so the variable is gone before the folder it names.
    ~ContentCopy() { unsetenv("PINFRAY_CONTENT_DIR"); }

    std::filesystem::path operator/(const std::string& file) const { return m_folder / file; }
    nlohmann::ordered_json Read(const std::string& file) const
    {
        // A missing or malformed file makes parse throw. The ordered type keeps the keys in file
        // order, so an edit written back does not shuffle them.
        std::ifstream in(m_folder / file);
        return nlohmann::ordered_json::parse(in);
    }
    void Write(const std::string& file, const nlohmann::ordered_json& json) const { engine::testing::WriteFile(m_folder / file, json.dump(2)); }

private:
    engine::testing::ScratchDirectory m_folder;
};

// The real start-up with the shipped content, the ad and analytics services replaced by the
// doubles, and every sub-level of the catalogue a test controller.
class GameLoopFixture : public ::testing::Test {
protected:
    using User = ::Modules::Core::Modules::Scripts::Model::User::User;
    using GameDataModel = ::Modules::Core::Modules::Scripts::Model::GameData::GameDataModel;

    static void SetUpTestSuite()
    {
        Pinfray::RegisterGameTypes();
        auto& components = engine::ComponentRegistry::Global();
        // These names must match the types that UseLevel and the doubles template write, where the
        // assembly part follows a comma: "Tests.FightLevel, Tests".
        components.Register<TestFightLevel, engine::Behaviour>("Tests.FightLevel", "Tests");
        components.Register<TestBonusLevel, engine::Behaviour>("Tests.BonusLevel", "Tests");
        components.Register<DoublesInstaller, engine::Behaviour>("Tests.DoublesInstaller", "Tests");
    }

    GameLoopFixture()
    {
        // In the editor no mediated ad manager replaces the scripted ads.
        engine::Device::SetPlatform(engine::RuntimePlatform::Editor);
        // The file name without its extension serves as the level id, so fight_01_1.json is
        // rewritten as level fight_01_1. Tests that want a bonus level overwrite single files
        // afterwards.
        for (const auto& entry : std::filesystem::directory_iterator(content / "levels"))
            UseLevel(entry.path().stem().string(), "Tests.FightLevel");
    }

    ~GameLoopFixture() override
    {
        // The scenes go while the doubles, the store and the application are still alive, since
        // members are destroyed only after this body.
        engine.Scenes().DestroyAll();
        engine::Device::Reset();
    }

    void UseLevel(const std::string& id, const std::string& type)
    {
        // Replaces the whole file, or creates it if it was removed. The inner braces make
        // components an array holding one object, whose $type names the controller.
        content.Write("levels/" + id + ".json", {{"name", id}, {"components", {{{"$type", type + ", Tests"}}}}});
    }
    // The loop's config, as the game-core module's loading config holds it.
    void EditLoopConfig(const std::function<void(nlohmann::ordered_json&)>& edit)
    {
        nlohmann::ordered_json loaders = content.Read(LoaderConfigsFile);
        // The config is found by position, the first entry inside the first entry, so a new entry
        // placed before it in the file would send the edit elsewhere.
        edit(loaders["m_configs"][0]["m_configs"][0]);
        content.Write(LoaderConfigsFile, loaders);
    }

    // Until the loading screen has gone; false when it never does.
    bool Boot()
    {
        // Must come before the application boots, because the hook and the installer it adds take
        // effect while the bindings are being installed.
        InstallDoubles();
        application.Boot();
        engine.Step();
        // The hub is tested for null first, as IsIn dereferences it and it may not be bound in the
        // early frames.
        return engine.StepUntil([&] { return Resolve<StateManagerProxy>() && IsIn("sublevel_start"); }, 2000);
    }

    template <class T>
    T* Resolve()
    {
        // Gives null when the type is not bound. Hub, Profile and GameData dereference the result,
        // so they may be called only once the start-up has bound their types.
        return application.Context().Container().TryResolve<T>();
    }
    StateManagerProxy& Hub() { return *Resolve<StateManagerProxy>(); }
    auto& Profile() { return Resolve<User>()->Data(); }
    GameDataModel& GameData() { return *Resolve<GameDataModel>(); }
    Main::DataModel* GameCoreDataModel() { return Resolve<Main::DataModel>(); }
    // Null while the hub has no current state; IsIn then answers false, which lets waits run
    // across that time.
    engine::Animator* Loop() { return Hub().CurrentState() ? Hub().CurrentState()->Animator() : nullptr; }

    bool IsIn(std::string_view state)
    {
        engine::Animator* loop = Loop();
        return loop && loop->GetCurrentStateInfo(0).IsName(state);
    }
    bool StepUntilIn(std::string_view state, int maxFrames = 300)
    {
        return engine.StepUntil([&] { return IsIn(state); }, maxFrames);
    }
    LevelLoader* SceneLevelLoader()
    {
        const engine::Scene* scene = engine.Scenes().GetSceneByName("GameScene");
        // Null until GameScene exists, so callers can poll it from the first frame on.
        return scene ? scene->RootObjects().at(0)->GetComponentInChildren<LevelLoader>(true) : nullptr;
    }
    // Until the player's current sub-level is on the stage, its controller the game data's level.
    bool StepUntilLevelShown(int maxFrames = 300)
    {
        return engine.StepUntil(
            [&] {
                const LevelLoader* loader = SceneLevelLoader();
                // The id is compared as well because the sub-level before may still be on the
                // stage: after fight_01_1 is won, the wait must not end until the loader holds the
                // next target.
                return IsIn("sublevel_start") && GameData().AbstractCustomLevelInfo && loader && loader->IsLevelShowed()
                    && loader->CurrentLevelId() == UserExtension::GetTargetLevelId(*Resolve<User>(), *Resolve<GameCoreConfig>());
            },
            maxFrames);
    }

    static constexpr const char* LoaderConfigsFile = "resources/LoaderConfigs.json";

    // The order of these members matters. The content copy comes first, so its folder is in effect
    // before the engine and the application are built; the application comes last, so it is
    // destroyed before the store and the doubles it uses.
    ContentCopy content;
    engine::LogCapture log;
    engine::MemoryKeyValueStore store;
    ScriptedAds ads;
    RecordingAnalytics analytics;
    engine::Engine engine;
    Pinfray::Application application{store};

    // The doubles stand in for the ad and analytics services after every installer has run,
    // the installer templates (which bind the real ones) included.
    void InstallDoubles()
    {
        // The holder keeps references to the fixture's own doubles, so a test reads the same
        // objects that the game calls.
        application.Context().ConfigInstallers().push_back(std::make_shared<DoublesHolder>(ads, analytics));
        engine::ProjectContext::AddPreInstallHook([](engine::ProjectContext& context) {
            std::string error;
            auto doubles = engine::Template::Create(
                {{"name", "TestDoubles"}, {"components", {{{"$type", "Tests.DoublesInstaller, Tests"}}}}}, nullptr, error);
            ASSERT_TRUE(doubles) << error;
            // Appended at the end of the list, so its bindings replace those made by the templates
            // before it.
            context.TemplateInstallers().push_back(std::move(doubles));
        });
    }

    // Hands the fixture's doubles to the container, for the installer template to find.
    class DoublesHolder : public engine::Installer {
    public:
        DoublesHolder(ScriptedAds& ads, RecordingAnalytics& analytics)
            : m_ads(ads)
            , m_analytics(analytics)
        {
        }
        void InstallBindings() override
        {
            // Binds the concrete types, not the service interfaces; the installer template asks
            // for these and does the replacing later.
            Container().Bind<ScriptedAds>().FromInstance(&m_ads);
            Container().Bind<RecordingAnalytics>().FromInstance(&m_analytics);
        }

    private:
        ScriptedAds& m_ads;
        RecordingAnalytics& m_analytics;
    };

    class DoublesInstaller : public engine::MonoInstaller {
    public:
        void Inject(engine::Injector& injector) override
        {
            // Template instances are built from JSON and cannot take constructor arguments, so the
            // doubles arrive by injection, which has to happen before InstallBindings uses the
            // pointers.
            injector.Get(m_ads);
            injector.Get(m_analytics);
        }
        void InstallBindings() override
        {
            // The real service is unbound first, so that the interface is left with the double as
            // its one binding.
            Container().Unbind<Core::Ads::IAds>();
            Container().Bind<Core::Ads::IAds>().FromInstance(m_ads);
            Container().Unbind<Core::Analytics::IAnalytics>();
            Container().Bind<Core::Analytics::IAnalytics>().FromInstance(m_analytics);
        }

    private:
        ScriptedAds* m_ads = nullptr;
        RecordingAnalytics* m_analytics = nullptr;
    };
};

} // namespace Orvex::GameCore::testing
