/*
 * Builds a small content folder and a running game scene around the level loader, so tests can
 * show levels by id and check what happens. Template levels come to life under the scene's level
 * root, while a level config is shown on a level object already in the scene. The recording level
 * writes its initialise and deinitialise calls to a journal shared through a static pointer, which
 * the fixture sets at construction and clears before teardown. Loads finish in a later engine
 * step, so a test shows an id, steps the engine and then reads the result and the journal.
 */
#pragma once

#include "GameTypes.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/levels/LevelLoader.h"
#include "tests/engine/assets/TestContent.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace level_loader_testing {

using namespace Orvex::GameCore;
using engine::testing::AssetId;

// A level config with one readable field, so the journal can prove which config reached a level.
struct TestLevelConfig : LevelConfig {
    std::string Name;

    static const engine::FieldTable<TestLevelConfig>& Fields()
    {
        static const auto table = engine::FieldTable<TestLevelConfig>{}.Add("Name", &TestLevelConfig::Name);
        return table;
    }
};

// Writes what the loader does with it to the journal: "init <object> <config>", "deinit <object>".
class RecordingLevel : public LevelInfo<> {
public:
    // Static because the levels are created from JSON by type name, which leaves a test no chance
    // to hand them a pointer. While it is null nothing is recorded.
    static inline std::vector<std::string>* Journal = nullptr;

    // Runs the base first, then records. The config part is "-" for a null config or one of
    // another type: template A gives "init LevelA -", config C gives "init SceneLevel C".
    void Initialize(LevelConfig* config) override
    {
        LevelInfo<>::Initialize(config);
        const auto* named = dynamic_cast<TestLevelConfig*>(config);
        if (Journal) Journal->push_back(fmt::format("init {} {}", GetSceneObject().Name(), named ? named->Name : "-"));
    }
    void DeInitialize() override
    {
        LevelInfo<>::DeInitialize();
        if (Journal) Journal->push_back("deinit " + GetSceneObject().Name());
    }
};

// The doubled braces are fmt escapes for literal JSON braces; just the name is substituted.
inline std::string LevelTemplate(const std::string& name)
{
    return fmt::format(R"({{"name": "{}", "components": [{{"$type": "Tests.Levels.RecordingLevel, Tests"}}]}})", name);
}

// The game scene's loader over a small content folder: "A" and "B" are templates, "C" a level
// config shown on the scene's own level object, "Broken" a listed file that is not there, and
// "Missing" has no entry in the template map.
class LevelLoaderFixture : public ::testing::Test {
protected:
    // The registries are global, so this runs once for the suite and not per test. The names given
    // here must match the "$type" strings in the JSON below.
    static void SetUpTestSuite()
    {
        Pinfray::RegisterGameTypes();
        engine::ComponentRegistry::Global().Register<RecordingLevel, LevelInfo<>>("Tests.Levels.RecordingLevel", "Tests");
        engine::TypeRegistry::Global().Register<TestLevelConfig, LevelConfig>("Tests.Levels.TestLevelConfig", "Tests");
    }

    LevelLoaderFixture()
    {
        RecordingLevel::Journal = &journal;
        // The text of "Levels/Broken" is a lone opening brace, which is not complete JSON, so its
        // entry resolves but its load fails.
        content.Add({1, "Levels/A", {}, "levels/A.json", "template"}, LevelTemplate("LevelA"))
            .Add({2, "Levels/B", {}, "levels/B.json", "template"}, LevelTemplate("LevelB"))
            .Add({3, "Levels/C", {}, "levels/C.json", "config"}, R"({"$type": "Tests.Levels.TestLevelConfig, Tests", "Name": "C"})")
            .Add({4, "Levels/Broken", {}, "levels/Broken.json", "template"}, "{")
            .Add({10, "Scenes/Game", {}, "scenes/Game.json", "template"}, R"({"name": "Game",
                "components": [{"$type": "Orvex.GameCore.LevelLoader, Pinfray",
                                "m_levelRoot": {"object": "Game/LevelRoot"}, "m_levelObject": {"component": "Game/SceneLevel"}}],
                "children": [{"name": "LevelRoot", "active": false},
                             {"name": "SceneLevel", "active": false, "components": [{"$type": "Tests.Levels.RecordingLevel, Tests"}]}]})");
        // The variable must be set before the first request for the asset store, and is removed
        // right after so the setting does not leak into the rest of the process.
        setenv("PINFRAY_CONTENT_DIR", content.Root().c_str(), 1);
        engine.Extension<engine::AssetStore>();
        unsetenv("PINFRAY_CONTENT_DIR");

        engine::JsonReadContext context;
        // Levels and LevelInfos are parallel lists matched by position: asset 1 goes with "A",
        // asset 4 with "Broken". "Missing" is in neither.
        const bool read = engine::JsonCodec<GameCoreConfig>::Read(nlohmann::ordered_json::parse(fmt::format(R"({{"m_levelsConfigAddressable": {{
                "Levels": [{{"asset": "{}"}}, {{"asset": "{}"}}, {{"asset": "{}"}}, {{"asset": "{}"}}],
                "LevelInfos": [{{"Name": "A"}}, {{"Name": "B"}}, {{"Name": "C"}}, {{"Name": "Broken"}}]}}}})",
                                                                      AssetId(1), AssetId(2), AssetId(3), AssetId(4))),
            config, context);
        EXPECT_TRUE(read) << context.Error();
        container.Bind<GameCoreConfig>().FromInstance(&config);
        container.Bind<LevelResourceLoader::Factory>().AsSingle();
        container.Start();

        // The load completes during the step, so its result is read after it.
        const auto scene = Store().Load<engine::Template>(AssetId(10));
        engine.Step();
        engine::SceneObject* root = scene.Result() ? scene.Result()->Instantiate(container) : nullptr;
        loader = root ? root->GetComponent<LevelLoader>() : nullptr;
        // A constructor cannot use the ASSERT macros, so a failed setup is reported here and
        // leaves the pointer null.
        EXPECT_NE(loader, nullptr);
        // Relies on LevelRoot being the first child in the scene JSON above.
        levelRoot = root ? root->Children()[0].get() : nullptr;
        // Drops anything recorded while the scene was built, so each test starts with an empty
        // journal.
        journal.clear();
    }

    ~LevelLoaderFixture() override
    {
        // Cleared before the objects are destroyed, so levels torn down below add no entries.
        RecordingLevel::Journal = nullptr;
        engine.Scenes().DestroyAll();
    }

    engine::AssetStore& Store() { return engine.Extension<engine::AssetStore>(); }

    // Shows the id; what the callback got, once it has been called.
    struct Shown {
        bool called = false;
        LevelInfo<>* level = nullptr;
    };
    // The result is shared with the callback, so a test may ignore the return value and still step
    // the engine. The called flag tells a callback that brought null from one that has not run
    // yet.
    std::shared_ptr<Shown> Show(const std::string& id, bool reshow = false)
    {
        auto shown = std::make_shared<Shown>();
        loader->Show(
            id,
            [shown](LevelInfo<>* level) {
                shown->called = true;
                shown->level = level;
            },
            reshow);
        return shown;
    }

    // Members are destroyed in reverse order, so the container goes before the config it holds by
    // address, and the journal outlives them all.
    std::vector<std::string> journal;
    engine::testing::TestContent content;
    engine::LogCapture log;
    engine::Engine engine;
    GameCoreConfig config;
    engine::DiContainer container;
    LevelLoader* loader = nullptr;
    engine::SceneObject* levelRoot = nullptr;
};

} // namespace level_loader_testing
