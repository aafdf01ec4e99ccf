/*
 * Exercises the level loader through its whole cycle: load, show, hide, reshow, replace, unload
 * and failure. Most tests ask for an id, step the engine so the pending load can finish, then
 * compare the callback result, the resource state and the journal order. Resource states move from
 * None through Loading to loaded, and an unload asked for during a load passes through Unloading
 * first. The last test needs no scene and checks how a typed level treats configs of different
 * types.
 */
#include "LevelLoaderFixture.h"

#include <gmock/gmock.h>

using namespace level_loader_testing;
using engine::Log::Level;
using State = LevelResourceLoader::State;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

class LevelLoaderTest : public LevelLoaderFixture {};

TEST_F(LevelLoaderTest, ShowLoadsOnALaterFrameThenInitialisesTheTemplateUnderTheRoot)
{
    const auto shown = Show("A");
    EXPECT_FALSE(shown->called);
    // The request starts the load at once, but the callback has to wait for the step below.
    EXPECT_EQ(loader->GetLevelResourceLoader("A")->CurState().Value(), State::Loading);
    engine.Step();

    ASSERT_TRUE(shown->called);
    ASSERT_NE(shown->level, nullptr);
    EXPECT_EQ(shown->level->GetSceneObject().Parent(), levelRoot);
    EXPECT_TRUE(levelRoot->ActiveSelf());
    EXPECT_EQ(loader->CurrentLevel(), shown->level);
    EXPECT_EQ(loader->CurrentLevelId(), "A");
    EXPECT_TRUE(loader->IsLevelShowed());
    EXPECT_THAT(journal, ElementsAre("init LevelA -"));

    // The level is already on screen, so the callback runs inside Show and the journal gets no
    // second init.
    const auto again = Show("A");
    ASSERT_TRUE(again->called) << "the level on screen answers at once";
    EXPECT_EQ(again->level, shown->level);
    EXPECT_EQ(journal.size(), 1u);

    // With reshow set, the level is deinitialised and initialised again. The asset is still
    // loaded, so this too completes without a step.
    const auto reshown = Show("A", true);
    ASSERT_TRUE(reshown->called);
    EXPECT_NE(reshown->level, nullptr);
    EXPECT_THAT(journal, ElementsAre("init LevelA -", "deinit LevelA", "init LevelA -"));
    EXPECT_THAT(log.Messages(Level::Error), IsEmpty());
}

TEST_F(LevelLoaderTest, AHiddenLevelShowsAgainFromItsLoadedAsset)
{
    EXPECT_FALSE(loader->TryHideCurrentLevel()) << "nothing shown yet";
    Show("A");
    engine.Step();
    // Hiding turns off the root and the shown state but keeps the id and the loaded asset, which
    // lets the next Show finish immediately. A second hide finds nothing shown and returns false.
    ASSERT_TRUE(loader->TryHideCurrentLevel());
    EXPECT_FALSE(loader->TryHideCurrentLevel());
    EXPECT_FALSE(levelRoot->ActiveSelf());
    EXPECT_FALSE(loader->IsLevelShowed());
    EXPECT_EQ(loader->CurrentLevelId(), "A");
    EXPECT_TRUE(loader->GetLevelResourceLoader("A")->IsLoaded().Value());

    const auto shown = Show("A");
    ASSERT_TRUE(shown->called) << "no load, so no frame to wait for";
    EXPECT_THAT(journal, ElementsAre("init LevelA -", "deinit LevelA", "init LevelA -"));
}

TEST_F(LevelLoaderTest, ShowingAnotherIdReleasesThePreviousOne)
{
    Show("A");
    engine.Step();
    // Held here because the loader drops its own entry for A once B takes over, and the state
    // after release is checked through this handle.
    const auto previous = loader->GetLevelResourceLoader("A");
    const auto shown = Show("B");
    engine.Step();

    ASSERT_NE(shown->level, nullptr);
    EXPECT_THAT(journal, ElementsAre("init LevelA -", "deinit LevelA", "init LevelB -"));
    EXPECT_EQ(previous->CurState().Value(), State::None);
    EXPECT_EQ(previous->Asset(), nullptr);
    EXPECT_EQ(loader->GetLoaders().size(), 1u);
    EXPECT_TRUE(loader->GetLoaders().contains("B"));
    EXPECT_EQ(loader->CurrentLevelId(), "B");
}

TEST_F(LevelLoaderTest, TwoShowsInOneFrameEachShowTheirLevelAndTheLaterWins)
{
    // Both loads finish in the same step. A is initialised and then deinitialised to make way for
    // B, so the first callback still gets a level; that pointer is compared with null but not
    // followed, since its level is gone from the screen by then.
    const auto first = Show("A");
    const auto second = Show("B");
    engine.Step();
    EXPECT_NE(first->level, nullptr);
    EXPECT_NE(second->level, nullptr);
    EXPECT_THAT(journal, ElementsAre("init LevelA -", "deinit LevelA", "init LevelB -"));
    EXPECT_EQ(loader->CurrentLevelId(), "B");
}

TEST_F(LevelLoaderTest, ALevelConfigIsShownOnTheScenesLevelObject)
{
    const auto shown = Show("C");
    engine.Step();
    ASSERT_NE(shown->level, nullptr);
    EXPECT_EQ(shown->level->GetSceneObject().Name(), "SceneLevel");
    EXPECT_TRUE(shown->level->GetSceneObject().ActiveSelf());
    // A config brings no object of its own, so the template root stays inactive and the scene's
    // level object is switched on instead.
    EXPECT_FALSE(levelRoot->ActiveSelf());
    EXPECT_THAT(journal, ElementsAre("init SceneLevel C"));

    ASSERT_TRUE(loader->TryHideCurrentLevel());
    EXPECT_FALSE(shown->level->GetSceneObject().ActiveSelf());
    EXPECT_EQ(loader->CurrentLevel(), shown->level) << "the current level stays after a hide";
}

TEST_F(LevelLoaderTest, UnloadsOfAnIdNeverAskedForOrOfALoadUnderWay)
{
    std::vector<State> unloaded;
    // An id nobody loaded calls back at once with a resource in None, and asking leaves no entry
    // among the loaders.
    loader->TryUnload("B", [&](LevelResourceLoader& resource) { unloaded.push_back(resource.CurState().Value()); });
    EXPECT_THAT(unloaded, ElementsAre(State::None));
    EXPECT_TRUE(loader->GetLoaders().empty());

    bool loaded = false;
    loader->Load("A", [&](LevelResourceLoader&) { loaded = true; });
    // Taken before the unload, since the loader has no entry for A once the unload has finished.
    const auto resource = loader->GetLevelResourceLoader("A");
    loader->TryUnload("A", [&](LevelResourceLoader& unloadedResource) { unloaded.push_back(unloadedResource.CurState().Value()); });
    // The load cannot be cut short, so the resource is marked Unloading and the second callback is
    // held back. The step then runs the load callback and the unload callback, and releases the
    // asset.
    EXPECT_EQ(resource->CurState().Value(), State::Unloading);
    EXPECT_EQ(unloaded.size(), 1u) << "the unload waits for the load";
    engine.Step();

    EXPECT_TRUE(loaded);
    EXPECT_THAT(unloaded, ElementsAre(State::None, State::None));
    EXPECT_EQ(resource->Asset(), nullptr);
    EXPECT_TRUE(loader->GetLoaders().empty());
    EXPECT_THAT(log.Messages(Level::Error), IsEmpty());
}

TEST_F(LevelLoaderTest, AnIdThatCannotLoadEndsInNoneAndStillCallsBack)
{
    // An id without an entry has nothing to wait for, so the callback arrives inside Show with a
    // null level.
    const auto missing = Show("Missing");
    ASSERT_TRUE(missing->called);
    EXPECT_EQ(missing->level, nullptr);
    EXPECT_EQ(loader->GetLevelResourceLoader("Missing")->CurState().Value(), State::None);
    EXPECT_THAT(log.Messages(Level::Error), Contains(HasSubstr("'Missing'")));

    // Cleared so the error check below can match nothing but the messages about the broken asset.
    log.Clear();
    bool preloaded = false;
    // The preload and the Show that follows wait on the same id. Both are answered in one step,
    // and the flag turns true only if the callback ran with the state already back at None.
    loader->Load("Broken", [&](LevelResourceLoader& resource) { preloaded = resource.CurState().Value() == State::None; });
    const auto broken = Show("Broken");
    engine.Step();
    EXPECT_TRUE(preloaded);
    ASSERT_TRUE(broken->called);
    EXPECT_EQ(broken->level, nullptr);
    EXPECT_FALSE(loader->IsLevelShowed());
    EXPECT_THAT(log.Messages(Level::Error), Contains(HasSubstr("'Broken' failed to load")));

    const auto retried = Show("A");
    engine.Step();
    EXPECT_NE(retried->level, nullptr) << "a failed id does not hold up the next one";
}

TEST_F(LevelLoaderTest, AShowAskedForDuringAnUnloadLoadsInTheLoaderRegisteredAfterIt)
{
    loader->Load("A", {});
    const auto unloading = loader->GetLevelResourceLoader("A");
    // The load is still pending here, so the resource enters Unloading and cannot serve the Show
    // that follows.
    loader->TryUnload("A", {});
    const auto shown = Show("A");
    // The number of steps is not fixed, because the new load starts after the old unload has
    // ended; ten is the upper limit.
    engine.StepUntil([&] { return shown->called; }, 10);

    ASSERT_NE(shown->level, nullptr);
    EXPECT_EQ(unloading->CurState().Value(), State::None);
    const auto registered = loader->GetLevelResourceLoader("A");
    // The Show was served by a fresh resource, so a handle kept from before the unload does not
    // follow the id.
    EXPECT_NE(registered, unloading);
    EXPECT_TRUE(registered->IsLoaded().Value());

    std::vector<State> released;
    // Unloading a loaded id that is on screen calls back at once and also deinitialises the level,
    // which gives the last journal entry.
    loader->TryUnload("A", [&](LevelResourceLoader& resource) { released.push_back(resource.CurState().Value()); });
    EXPECT_THAT(released, ElementsAre(State::None));
    EXPECT_EQ(registered->Asset(), nullptr);
    EXPECT_THAT(journal, ElementsAre("init LevelA -", "deinit LevelA"));
}

TEST_F(LevelLoaderTest, AResourceLoadAskedForWhileUnloadingWaitsItOut)
{
    // Made straight from the factory, so the resource's own waiting is tested without the loader
    // replacing it by a new one.
    const auto resource = container.Resolve<LevelResourceLoader::Factory>()->Create("A");
    resource->Load({});
    resource->Unload({});
    resource->Load({});
    engine.Step();
    EXPECT_EQ(resource->CurState().Value(), State::None) << "the first load ended in the unload";

    // The waiting load looks again a tenth of a second later and loads anew.
    EXPECT_TRUE(engine.StepUntil([&] { return resource->IsLoaded().Value(); }, 20));
    EXPECT_GE(engine.Time().RealtimeSinceStartup(), LevelResourceLoader::UnloadPollInterval);
    EXPECT_NE(resource->Asset(), nullptr);
}

TEST_F(LevelLoaderTest, ALoadedAssetIsGivenBackWhenTheLoaderGoes)
{
    Show("A");
    engine.Step();
    // Takes a second reference and gives it straight back. The handle then owns nothing and stays
    // valid just as long as the level loader keeps its own reference.
    const auto watch = Store().Load(AssetId(1));
    Store().Release(watch);
    ASSERT_TRUE(watch.IsValid()) << "the level loader still holds it";

    engine::Destroy(&loader->GetSceneObject());
    // The step lets the destruction take effect before the handle is checked.
    engine.Step();
    EXPECT_FALSE(watch.IsValid());
}

TEST(LevelInfoTest, ATypedLevelRefusesAConfigOfAnotherType)
{
    struct OtherConfig : LevelConfig {};
    struct TypedLevel : LevelInfo<TestLevelConfig> {
        // LevelConfig here is the inherited typed pointer, not the type of the same name.
        TestLevelConfig* Config() const { return LevelConfig; }
    };
    engine::Engine engine;
    engine::LogCapture log;
    auto* object = engine::SceneObject::Create("Typed");
    auto* level = object->AddComponent<TypedLevel>();
    TestLevelConfig right;
    OtherConfig wrong;

    level->Initialize(&right);
    EXPECT_EQ(level->Config(), &right);
    // A config of the wrong type clears the one held before instead of leaving it in place, and
    // logs one error.
    level->Initialize(&wrong);
    EXPECT_EQ(level->Config(), nullptr);
    EXPECT_THAT(log.Messages(Level::Error), ElementsAre(HasSubstr("not a")));
    // Null is a valid way to clear the config, so the error count stays at one.
    level->Initialize(nullptr);
    EXPECT_EQ(level->Config(), nullptr);
    EXPECT_EQ(log.Messages(Level::Error).size(), 1u);
}

} // namespace
