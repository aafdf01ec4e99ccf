/*
 * Exercises the asset store against a small content folder written for each test. A load returns a
 * handle at once, and the engine's queue phase in a later step completes it, runs its callbacks
 * and fills in its status, result or error. Loads of one asset share a handle and are counted, so
 * the asset stays until its last load is released. Labels, references, download sizes and error
 * handlers build on that path, while built-in resources bypass it and are returned directly. Tests
 * therefore step the engine between asking and checking.
 */
#include "engine/assets/AssetReference.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/assets/TestContent.h"
#include "tests/engine/assets/TestTypes.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace engine;
using namespace engine::testing;
using engine::Log::Level;

namespace {

// Ids of the fixture's assets. FailedLoadsCompleteAsFailedAndLogWhy adds its own as 7 to 9, so a
// new id here must not collide with those.
enum : unsigned { CoinId = 1, JumpId = 2, ReadmeId = 3, SoundId = 4, MenuId = 5, GoneId = 6 };

class AssetStoreTest : public ::testing::Test {
protected:
    // The content has to be complete before a test builds its store from the folder. Doubled
    // braces in the fmt::format string come out as single JSON braces.
    void SetUp() override
    {
        RegisterTestTypes();
        content.Add({CoinId, "Icons/Coin", {"Preload", "Icons"}, "sprites/coin.json", "sprite"}, R"({"name": "coin", "width": 64, "height": 32})")
            .Add({JumpId, "Sounds/Jump", {"Preload"}, "audio/jump.json", "audio"}, R"({"name": "jump", "length": 0.5})")
            .Add({ReadmeId, "Texts/Readme", {}, "texts/readme.txt", "text"}, "Hello\n")
            .Add({SoundId, "Configs/Sound", {}, "configs/sound.json", "config"},
                fmt::format(R"({{"$type": "{}", "Volume": 7, "Pitch": 1.5, "Icon": {{"asset": "{}"}}}})", SoundSettingsType, AssetId(CoinId)))
            .Add({MenuId, "Menus/Main", {}, "templates/menu.json", "template"}, R"({"name": "Menu"})")
            .Add({GoneId, "Gone", {}, "sprites/gone.json", "sprite"}, "{}");
        // Only the file goes; the catalogue entry stays. That gives an asset whose address is
        // known but whose file can't be read.
        std::filesystem::remove(content.Root() / "sprites/gone.json");
    }

    TestContent content;
    Engine engine;
};

// Two requests show where the queue phase lies. The one made before the first step completes in
// that step. The one made in Update of frame 1 is too late for that frame's queue phase, so it is
// still pending in LateUpdate and completes in the second step.
TEST_F(AssetStoreTest, LoadsCompleteInTheQueuePhaseOfTheNextFrame)
{
    AssetStore store(content.Root());
    const AssetHandle<Sprite> between = store.Load<Sprite>("Icons/Coin");
    int calls = 0;
    between.AddCompleted([&](const AssetHandle<Sprite>& done) {
        ++calls;
        EXPECT_EQ(done, between);
    });
    EXPECT_TRUE(between.IsValid());
    EXPECT_FALSE(between.IsDone());
    // A pending load reports None, the same status as a released handle; IsValid() tells the two
    // apart.
    EXPECT_EQ(between.Status(), AssetStatus::None);
    EXPECT_EQ(between.Result(), nullptr);

    AssetHandle<AudioClip> fromUpdate;
    // Starts as true so that the check below also fails if the LateUpdate function never runs.
    bool doneInItsFrame = true;
    engine.Stages().Add(FrameStage::Update, StageOrder::Behaviours, [&] {
        // The frame check keeps the second step from asking for the clip again.
        if (engine.Time().FrameCount() == 1) fromUpdate = store.Load<AudioClip>("Sounds/Jump");
    });
    engine.Stages().Add(FrameStage::LateUpdate, StageOrder::Behaviours, [&] {
        if (engine.Time().FrameCount() == 1) doneInItsFrame = fromUpdate.IsDone();
    });

    engine.Step();
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(between.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(between.Result()->name, "coin");
    EXPECT_EQ(between.Result()->width, 64.0f);
    EXPECT_EQ(between.Result()->height, 32.0f);
    EXPECT_FALSE(doneInItsFrame);
    EXPECT_FALSE(fromUpdate.IsDone());

    engine.Step();
    ASSERT_TRUE(fromUpdate.Result());
    EXPECT_EQ(fromUpdate.Result()->length, 0.5f);
}

TEST_F(AssetStoreTest, EveryKindLoadsAsItsType)
{
    AssetStore store(content.Root());
    const AssetHandle<TextAsset> text = store.Load<TextAsset>(AssetId(ReadmeId));
    const AssetHandle<Settings> settings = store.Load<Settings>("Configs/Sound");
    const AssetHandle<Template> menu = store.Load<Template>("Menus/Main");
    engine.Step();

    ASSERT_TRUE(text.Result());
    // The name comes from the file, readme.txt, not from the address, which is spelled Readme.
    EXPECT_EQ(text.Result()->name, "readme");
    EXPECT_EQ(text.Result()->text, "Hello\n");
    // A config is created as the type its file names and seen through any registered base.
    ASSERT_TRUE(settings.Result());
    EXPECT_EQ(settings.Result()->volume, 7);
    EXPECT_EQ(settings.Result()->icon.Id(), AssetId(CoinId));
    ASSERT_TRUE(dynamic_cast<SoundSettings*>(settings.Result()));
    // As() gives another typed view of the same load; it doesn't load the config again.
    EXPECT_EQ(settings.As<SoundSettings>().Result()->pitch, 1.5f);
    EXPECT_EQ(settings.As<Asset>().Result()->Kind(), AssetKind::Config);
    ASSERT_TRUE(menu.Result());
    EXPECT_EQ(menu.Result()->Name(), "Menu");
}

TEST_F(AssetStoreTest, AnAssetOfAnotherTypeFailsItsTypedView)
{
    AssetStore store(content.Root());
    LogCapture log;
    const AssetHandle<Sprite> sprite = store.Load<Sprite>("Configs/Sound");
    engine.Step();

    EXPECT_EQ(sprite.Status(), AssetStatus::Failed);
    EXPECT_EQ(sprite.Result(), nullptr);
    EXPECT_EQ(sprite.Error(), "asset 'configs/sound.json' is a config, not a engine::Sprite");
    EXPECT_TRUE(log.Contains(Level::Error, "asset 'configs/sound.json' is a config, not a engine::Sprite"));
    // The mismatch belongs to the Sprite view alone. The config itself loaded, so a view of a
    // fitting type on the same handle succeeds.
    EXPECT_EQ(sprite.As<Settings>().Status(), AssetStatus::Succeeded);
}

// Traces the count for one asset: two loads, by address and by id, bring it to 2. The first
// release leaves 1 and both handles keep working; the second leaves 0 and both go invalid
// together.
TEST_F(AssetStoreTest, OneHandlePerAssetCountsItsLoads)
{
    AssetStore store(content.Root());
    const AssetHandle<Sprite> byAddress = store.Load<Sprite>("Icons/Coin");
    engine.Step();
    const AssetHandle<Asset> byId = store.Load(AssetId(CoinId));
    EXPECT_EQ(byAddress, byId);
    EXPECT_TRUE(byId.IsDone()); // already loaded: no new frame needed
    EXPECT_EQ(byId.Key(), AssetId(CoinId));

    store.Release(byAddress);
    EXPECT_TRUE(byId.IsValid());
    EXPECT_TRUE(byAddress.Result());
    store.Release(byId);
    EXPECT_FALSE(byId.IsValid());
    EXPECT_FALSE(byAddress.IsValid());
    EXPECT_EQ(byAddress.Result(), nullptr);
    EXPECT_EQ(byAddress.Status(), AssetStatus::None);

    LogCapture log;
    // The count is already 0, so this is reported as a warning and has no load to give back.
    store.Release(byId);
    EXPECT_TRUE(log.Contains(Level::Warning, "is released more often than it was loaded"));

    const AssetHandle<Sprite> again = store.Load<Sprite>("Icons/Coin");
    // Loading the asset again makes a new handle. The old ones stay dead, so code holding a
    // released handle can't find itself using the later load, which also has to wait for a frame
    // like a first one.
    EXPECT_NE(again, byAddress);
    EXPECT_FALSE(again.IsDone());
    engine.Step();
    EXPECT_TRUE(again.Result());
}

// Callbacks run in the order they were added. The nested one is added while its handle is already
// complete, so it runs on the spot, ahead of the second callback that was still waiting.
TEST_F(AssetStoreTest, CompletionCallbacksCanBeRemovedAndRunAtOnceWhenLate)
{
    AssetStore store(content.Root());
    const AssetHandle<Sprite> handle = store.Load<Sprite>("Icons/Coin");
    std::vector<std::string> calls;
    const AssetCallbackId removed = handle.AddCompleted([&](const AssetHandle<Sprite>&) { calls.push_back("removed"); });
    handle.AddCompleted([&](const AssetHandle<Sprite>& done) {
        calls.push_back("first");
        // Late subscribers, even from inside a callback, are answered at once.
        done.AddCompleted([&](const AssetHandle<Sprite>&) { calls.push_back("nested"); });
    });
    handle.AddCompleted([&](const AssetHandle<Sprite>&) { calls.push_back("second"); });
    handle.RemoveCompleted(removed);

    engine.Step();
    handle.AddCompleted([&](const AssetHandle<Sprite>&) { calls.push_back("late"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "nested", "second", "late"}));
}

TEST_F(AssetStoreTest, ReleasingBeforeTheFrameCancelsTheLoad)
{
    AssetStore store(content.Root());
    LogCapture log;
    const AssetHandle<Template> handle = store.Load<Template>("Menus/Main");
    bool called = false;
    handle.AddCompleted([&](const AssetHandle<Template>&) { called = true; });
    store.Release(handle);
    // Two frames, so that a completion arriving one frame late would be caught as well.
    engine.StepFrames(2);

    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(called);
    // The cancelled template must leave no objects behind in the keep-alive scene.
    EXPECT_TRUE(engine.Scenes().KeepAliveScene().RootObjects().empty());
    // Cancelling is normal use: nothing is logged at any level.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AssetStoreTest, FailedLoadsCompleteAsFailedAndLogWhy)
{
    // Added before the store is built, so that its catalogue contains them.
    content.Add({7, "Broken/Json", {}, "sprites/broken.json", "sprite"}, R"({"name": )")
        .Add({8, "Broken/Field", {}, "sprites/field.json", "sprite"}, R"({"name": "x", "width": "wide"})")
        .Add({9, "Broken/Config", {}, "configs/untyped.json", "config"}, R"({"Volume": 1})");
    AssetStore store(content.Root());
    const struct {
        std::string key;
        std::string error;
    } cases[] = {
        {"Nope", "Asset not loaded: no asset has the id or address 'Nope'"},
        {"Gone", "Asset 'sprites/gone.json' not loaded: cannot read "},
        {"Broken/Json", "Asset 'sprites/broken.json' not loaded: malformed JSON: "},
        {"Broken/Field", R"(Asset 'sprites/field.json' not loaded: JSON value at '/width': expected a number, found "wide")"},
        {"Broken/Config", R"(Asset 'configs/untyped.json' not loaded: JSON value at '': a config names its type in "$type")"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.key);
        // A new capture for each case, so a message from an earlier one can't satisfy the check.
        LogCapture log;
        const AssetHandle<Asset> handle = store.Load(bad.key);
        bool completed = false;
        handle.AddCompleted([&](const AssetHandle<Asset>&) { completed = true; });
        engine.Step();
        // Failures take the same path as successes: even an unknown key yields a handle whose
        // callback runs in the next step.
        EXPECT_TRUE(completed);
        EXPECT_EQ(handle.Status(), AssetStatus::Failed);
        EXPECT_EQ(handle.Result(), nullptr);
        EXPECT_TRUE(handle.Error().starts_with(bad.error)) << handle.Error();
        EXPECT_TRUE(log.Contains(Level::Error, bad.error));
        // Gives the failed load back, so that the later load of Broken/Field starts anew.
        store.Release(handle);
    }

    // The failure is not kept: once the file is fixed, the next load reads it again.
    content.Write("sprites/field.json", R"({"name": "x", "width": 2})");
    const AssetHandle<Sprite> fixed = store.Load<Sprite>("Broken/Field");
    engine.Step();
    ASSERT_TRUE(fixed.Result());
    EXPECT_EQ(fixed.Result()->width, 2.0f);
}

TEST_F(AssetStoreTest, TheLoadErrorHandlerHearsEveryFailureUntilReplaced)
{
    AssetStore store(content.Root());
    std::vector<std::string> heard;
    // Returns the handler that was set before, which is empty here.
    EXPECT_FALSE(store.SetLoadErrorHandler([&](const std::string& error) { heard.push_back(error); }));
    LogCapture log;
    const AssetHandle<Asset> unknown = store.Load("Nope");
    const AssetHandle<Asset> gone = store.Load("Gone");
    // An empty callback is allowed, and the failure still reaches the handler and the log.
    store.GetDownloadSize("Nope", {});
    engine.Step();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], "Asset not loaded: no asset has the id or address 'Nope'");
    EXPECT_TRUE(heard[1].starts_with("Asset 'sprites/gone.json' not loaded: cannot read ")) << heard[1];
    EXPECT_EQ(heard[2], "Download size unknown: no asset has the id or address 'Nope'");
    EXPECT_EQ(log.Messages(Level::Error).size(), 3u) << "still logged";

    // The one it replaces comes back, to be put back in its place.
    const AssetStore::LoadErrorHandler previous = store.SetLoadErrorHandler({});
    ASSERT_TRUE(previous);
    store.Release(unknown);
    store.Release(gone);
    store.Load("Nope");
    engine.Step();
    EXPECT_EQ(heard.size(), 3u);
}

// Sizes can be asked for by address or by id, and the answers arrive in the order of the
// questions. Content already on disk needs 0 bytes; a missing file gives an empty optional, so
// that it can't be mistaken for 0.
TEST_F(AssetStoreTest, TheDownloadSizeOfLocalContentIsZeroAndNothingLoads)
{
    AssetStore store(content.Root());
    LogCapture log;
    std::vector<std::optional<std::int64_t>> answers;
    auto answer = [&](std::optional<std::int64_t> bytes) { answers.push_back(bytes); };
    store.GetDownloadSize("Icons/Coin", answer);
    store.GetDownloadSize(AssetId(MenuId), answer);
    store.GetDownloadSize("Gone", answer);
    EXPECT_TRUE(answers.empty()) << "answered on a later frame, as a load is";
    engine.Step();
    EXPECT_EQ(answers, (std::vector<std::optional<std::int64_t>>{0, 0, std::nullopt}));
    EXPECT_TRUE(log.Contains(Level::Error, "Download size unknown: the file 'sprites/gone.json' of asset 'Gone' is missing"));

    // Asking loads nothing: a later load is the first.
    const AssetHandle<Sprite> coin = store.Load<Sprite>("Icons/Coin");
    // Had one of the questions loaded the sprite, this handle would be complete at once.
    EXPECT_FALSE(coin.IsDone());
}

TEST_F(AssetStoreTest, LoadsEveryAssetOfALabel)
{
    AssetStore store(content.Root());
    const AssetBatch batch = store.LoadByLabel("Preload");
    ASSERT_EQ(batch.Handles().size(), 2u);
    EXPECT_EQ(batch.Handles()[0].Key(), AssetId(CoinId));
    EXPECT_EQ(batch.Handles()[1].Key(), AssetId(JumpId));
    int completions = 0;
    batch.OnCompleted([&](const AssetBatch& done) {
        ++completions;
        EXPECT_TRUE(done.Succeeded());
    });
    EXPECT_FALSE(batch.IsDone());

    engine.Step();
    // Once for the whole batch, not once for each of its two assets.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(batch.IsDone());
    EXPECT_TRUE(batch.Handles()[0].As<Sprite>().Result());
    // Each asset of the label counts as one load.
    EXPECT_EQ(store.Load("Icons/Coin"), batch.Handles()[0]);
    store.Release(batch);
    EXPECT_TRUE(batch.Handles()[0].IsValid());
    EXPECT_FALSE(batch.Handles()[1].IsValid());

    const AssetBatch none = store.LoadByLabel("Nothing");
    bool emptyDone = false;
    none.OnCompleted([&](const AssetBatch&) { emptyDone = true; });
    // A batch without assets has nothing to wait for and answers without a step.
    EXPECT_TRUE(emptyDone);
}

TEST_F(AssetStoreTest, AReferenceKeepsItsOwnLoad)
{
    AssetStore store(content.Root());
    const AssetHandle<Settings> settings = store.Load<Settings>("Configs/Sound");
    engine.Step();
    // Refers to a field inside the loaded config, so the settings must not be released while icon
    // is in use.
    AssetReference& icon = settings.Result()->icon;
    // Valid here means that the reference holds a usable id; its handle stays invalid until the
    // reference is loaded.
    EXPECT_TRUE(icon.IsValid());
    EXPECT_FALSE(icon.Handle().IsValid());

    const AssetHandle<Sprite> loaded = icon.Load<Sprite>(store);
    EXPECT_EQ(icon.Load<Sprite>(store), loaded);
    EXPECT_EQ(store.Load(AssetId(CoinId)), loaded);
    engine.Step();
    EXPECT_EQ(icon.Handle().As<Sprite>().Result()->name, "coin");

    icon.Release(store);
    EXPECT_FALSE(icon.Handle().IsValid());
    EXPECT_TRUE(loaded.IsValid()); // the store's other load still holds it
    // A reference is made from an id, and this text isn't one.
    EXPECT_FALSE(AssetReference("coin").IsValid());
}

// Resources are found by file name under resources/, with no catalogue entry and no step. The
// caller gets a shared pointer, or null with a logged error when the file is missing or holds
// another type.
TEST_F(AssetStoreTest, BuiltInResourcesLoadAtOnceByName)
{
    content.Write("resources/Sound.json", fmt::format(R"({{"$type": "{}", "Volume": 3}})", SoundSettingsType))
        .Write("resources/Menu.json", R"({"name": "BuiltInMenu", "children": [{"name": "Item"}]})");
    AssetStore store(content.Root());
    LogCapture log;

    const std::shared_ptr<Settings> settings = store.LoadResource<Settings>("Sound");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->volume, 3);
    const std::shared_ptr<Template> menu = store.LoadResource<Template>("Menu");
    ASSERT_TRUE(menu);
    SceneObject* instance = menu->Instantiate();
    ASSERT_TRUE(instance);
    EXPECT_TRUE(instance->GetTransform().Find("Item"));
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_EQ(store.LoadResource<Settings>("Missing"), nullptr);
    EXPECT_TRUE(log.Contains(Level::Error, "Resource 'Missing' not loaded: cannot read "));
    EXPECT_EQ(store.LoadResource<Sprite>("Sound"), nullptr);
    EXPECT_TRUE(log.Contains(Level::Error, "Resource 'Sound' is a config, not a engine::Sprite"));
}

} // namespace
