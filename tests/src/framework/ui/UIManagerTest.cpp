/*
 * Drives the UI manager frame by frame and checks the order and the frame in which panels are
 * loaded, shown, updated, hidden and destroyed. Two records are compared: journal tells what the
 * panel instances went through, while events collects signals, manager events and completion
 * actions. Requests are announced at once but start their work with the next step, which is why a
 * cancel in the same frame can still stop them. Tests call Boot first and then Record, often after
 * opening panels so that those shows stay out of the list.
 */
#include "tests/src/framework/ui/UiFixture.h"

#include "framework/ui/PanelLayer.h"
#include "framework/ui/signals/ShowPanelSignal.h"
#include "framework/ui/signals/StartHidePanelSignal.h"
#include "framework/ui/signals/StartShowPanelSignal.h"

#include "engine/core/SceneObject.h"
#include "engine/rendering/Camera.h"

#include <gmock/gmock.h>

using namespace Orvex::Core::UI;
using namespace Orvex::Core::UI::testing;
using engine::testing::AssetId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const std::string Plain = AssetId(1);
const std::string Animated = AssetId(2);
const std::string Other = AssetId(3);
const std::string High = AssetId(4);

class UIManagerTest : public UiFixture {
protected:
    UIManagerTest()
    {
        // Templates are written before Boot. Plain, Animated and Other end up on the layer of
        // order 1, and High on that of order 5.
        AddPanel(1, PanelTemplate("Plain"));
        AddPanel(2, PanelTemplate("Animated", 1, {0.0f}));
        AddPanel(3, PanelTemplate("Other"));
        AddPanel(4, PanelTemplate("High", 5));
    }

    void Record()
    {
        // Subscribing needs the bus and the manager, so this can run only after Boot.
        bus->Subscribe<StartShowPanelSignal>([this](const StartShowPanelSignal& signal) { events.push_back(At("StartShow " + signal.PanelId, Frame())); });
        bus->Subscribe<StartHidePanelSignal>([this](const StartHidePanelSignal& signal) { events.push_back(At("StartHide " + signal.PanelId, Frame())); });
        manager->EventPanelShow.Add([this](const std::string& id) { events.push_back(At("EventPanelShow " + id, Frame())); });
        manager->EventPanelHide.Add([this](const std::string& id) { events.push_back(At("EventPanelHide " + id, Frame())); });
        manager->EventPanelChange.Add([this](const std::string& id) { events.push_back(At("EventPanelChange " + id, Frame())); });
    }

    UIManager::Action Note(const std::string& what)
    {
        return [this, what] { events.push_back(At(what, Frame())); };
    }

    // Shows the panel and steps until it is open.
    RecordingPanel* Open(const std::string& id, int value = 0)
    {
        // A show takes three frames, so after Boot and one Open the frame is 3. Tests that spell
        // out frame numbers rely on this.
        EXPECT_EQ(Run(manager->ShowPanel(id, std::make_shared<TestData>(value))), true);
        return manager->TryGetPanel<RecordingPanel>(id);
    }

    // Steps until the manager has let go of the panel.
    bool StepUntilClosed(const std::string& id)
    {
        // The manager can stop returning a panel before its instance is destroyed, as it does in a
        // change, so both are checked. The instance count covers all panels, so this works only
        // when no other one is open.
        return engine.StepUntil([&] { return !manager->TryGetPanel(id) && Instances() == 0; }, 120);
    }

    std::vector<std::string> events;
};

TEST_F(UIManagerTest, AShowAndAHideTakeTheirFramesAndThePanelIsOpenOnlyBetweenTheirCompletions)
{
    Boot();
    Record();
    std::vector<bool> open;
    const std::shared_ptr<PanelCommand> show = manager->ShowPanel(Plain, std::make_shared<TestData>(1), nullptr, Note("shown"));
    open.push_back(manager->TryGetPanel(Plain) != nullptr);
    for (int i = 0; i < 3; ++i) {
        engine.Step();
        open.push_back(manager->TryGetPanel(Plain) != nullptr);
    }
    // The first entry is taken before any step and the others after one step each. The panel is
    // therefore not available in frame 2, although it is already shown there.
    EXPECT_THAT(open, ElementsAre(false, false, false, true));
    EXPECT_TRUE(show->IsCompleted());
    // Requested at 0, started at 1, template read and shown at 2, completed at the check of 3.
    EXPECT_THAT(journal, ElementsAre("Initialize 2", "Show 2"));
    // The caller's action runs before the manager's event, both in the frame of the completion.
    // The hide below keeps the same order.
    EXPECT_THAT(events, ElementsAre("StartShow " + Plain + " 0", "shown 3", "EventPanelShow " + Plain + " 3"));
    EXPECT_TRUE(manager->IsShow(Plain));

    journal.clear();
    events.clear();
    open.clear();
    manager->HidePanel(Plain, Note("hidden"));
    for (int i = 0; i < 3; ++i) {
        // Taken before the step this time, so the four entries belong to frames 3, 4, 5 and 6.
        open.push_back(manager->TryGetPanel(Plain) != nullptr);
        engine.Step();
    }
    open.push_back(manager->TryGetPanel(Plain) != nullptr);
    EXPECT_THAT(open, ElementsAre(true, true, true, false));
    // Hidden at 4, found Hide at 5, unloaded and completed at 6, after the instance was destroyed.
    EXPECT_THAT(journal, ElementsAre("Hide 4", "DeInitialize 1 6"));
    EXPECT_THAT(events, ElementsAre("StartHide " + Plain + " 3", "hidden 6", "EventPanelHide " + Plain + " 6"));
    EXPECT_EQ(Instances(), 0);
    EXPECT_TRUE(log.Messages(engine::Log::Level::Error).empty());
}

TEST_F(UIManagerTest, TheStartPanelsShowWhenTheManagerStarts)
{
    nlohmann::ordered_json managerTemplate = nlohmann::ordered_json::parse(ReadGameContent("resources/UI/UIManager.json"));
    // Only the start panels of the shipped template are replaced. The changed file has to be
    // written before Boot, which creates the manager from it.
    managerTemplate["components"][0]["m_startPanels"] = {Plain, Other};
    Write("resources/UI/UIManager.json", managerTemplate.dump());
    Boot();
    ASSERT_TRUE(engine.StepUntil([&] { return manager->IsShow(Plain) && manager->IsShow(Other); }, 10));
    EXPECT_EQ(Instances(), 2);
}

TEST_F(UIManagerTest, TheShippedInterfaceCameraPutsEachViewportPointOnItsOwnScreenPoint)
{
    Boot();
    const engine::Camera* camera = manager->UiCamera();
    ASSERT_NE(camera, nullptr);
    // Markers are placed at the interface camera's world point of a handle's viewport point.
    for (const glm::vec2 viewport : {glm::vec2(0.25f, 0.75f), glm::vec2(0.9f, 0.1f)}) {
        // The way to the world and back has to end at the same share of the screen: for x = 0.25
        // that is a quarter of the pixel width.
        const glm::vec3 screen = camera->WorldToScreenPoint(camera->ViewportToWorldPoint({viewport.x, viewport.y, 0.0f}));
        EXPECT_NEAR(screen.x, viewport.x * static_cast<float>(camera->PixelWidth()), 1e-2f);
        EXPECT_NEAR(screen.y, viewport.y * static_cast<float>(camera->PixelHeight()), 1e-2f);
    }
}

TEST_F(UIManagerTest, TwoShowsInOneFrameMakeOneInstanceAndTheSecondActionIsNeverCalled)
{
    Boot();
    Record();
    const auto first = manager->ShowPanel(Plain, std::make_shared<TestData>(1), nullptr, Note("first"));
    const auto second = manager->ShowPanel(Plain, std::make_shared<TestData>(2), nullptr, Note("second"));
    // The second request gets the running command back, and with it loses its own data and action.
    EXPECT_EQ(first, second);
    EXPECT_EQ(Run(first), true);
    // Gives a second show, had one been queued, the frames it would need to appear.
    engine.StepFrames(3);
    EXPECT_EQ(Instances(), 1);
    EXPECT_EQ(manager->TryGetPanel<RecordingPanel>(Plain)->Data()->value, 1);
    EXPECT_THAT(events, ElementsAre("StartShow " + Plain + " 0", "first 3", "EventPanelShow " + Plain + " 3"));
}

TEST_F(UIManagerTest, ShowingAnOpenPanelUpdatesItOneFrameLaterWithoutActionEventOrSignal)
{
    Boot();
    Open(Plain, 1);
    Record();
    journal.clear();
    const std::int64_t requested = Frame();
    const auto command = manager->ShowPanel(Plain, std::make_shared<TestData>(7), nullptr, Note("action"));
    // An open panel turns the show into an update, so the caller gets another kind of command and
    // the new data goes to the existing instance.
    EXPECT_NE(std::dynamic_pointer_cast<UpdatePanelCommand>(command), nullptr);
    engine.StepFrames(3);
    EXPECT_THAT(journal, ElementsAre(At("Update 7", requested + 1)));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(Instances(), 1);
}

TEST_F(UIManagerTest, AHideInTheFrameOfTheShowCancelsIt)
{
    Boot();
    Record();
    std::vector<bool> results;
    const auto show = manager->ShowPanel(Plain, {}, nullptr, Note("shown"));
    show->AddCompleted([&](Orvex::Core::Commands::ICommand&, bool success) { results.push_back(success); });
    manager->HidePanel(Plain, Note("hidden"));
    // The cancel completes the command inside HidePanel, before any step.
    EXPECT_THAT(results, ElementsAre(false));
    engine.StepFrames(10);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(journal, IsEmpty());
    // The hide is used up by cancelling the show: it sends no signal of its own and its action is
    // not called.
    EXPECT_THAT(events, ElementsAre("StartShow " + Plain + " 0"));
    EXPECT_EQ(manager->TryGetPanel(Plain), nullptr);
    EXPECT_EQ(Instances(), 0);
}

TEST_F(UIManagerTest, ASecondHideWhileOneRunsIsIgnoredWithItsAction)
{
    Boot();
    Open(Animated);
    Record();
    manager->HidePanel(Animated, Note("first"));
    // The second hide comes before the first has started and the third while it runs. Both have to
    // be dropped.
    manager->HidePanel(Animated, Note("second"));
    engine.Step();
    manager->HidePanel(Animated, Note("third"));
    ASSERT_TRUE(StepUntilClosed(Animated));
    engine.Step();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_THAT(events[0], ::testing::StartsWith("StartHide "));
    EXPECT_THAT(events[1], ::testing::StartsWith("first "));
    EXPECT_THAT(events[2], ::testing::StartsWith("EventPanelHide "));
}

TEST_F(UIManagerTest, CancellingTheHideInsideStartHidePanelSignalKeepsThePanelAndALaterHideWorks)
{
    Boot();
    Open(Plain);
    Record();
    bool keep = true;
    bus->Subscribe<StartHidePanelSignal>([&](const StartHidePanelSignal& signal) {
        // The signal is sent from inside HidePanel, before the command starts, so a listener can
        // still refuse the hide.
        if (keep) signal.Command->Cancel();
    });
    journal.clear();
    manager->HidePanel(Plain, Note("hidden"));
    engine.StepFrames(10);
    EXPECT_TRUE(manager->IsShow(Plain));
    EXPECT_EQ(Instances(), 1);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_THAT(events, ElementsAre("StartHide " + Plain + " 3"));

    keep = false;
    events.clear();
    manager->HidePanel(Plain, Note("hidden again"));
    ASSERT_TRUE(StepUntilClosed(Plain));
    // The first attempt ended at frame 13, three for Open and ten stepped. The usual hide timing
    // follows from there, so the cancelled command has left nothing that delays it.
    EXPECT_THAT(journal, ElementsAre("Hide 14", "DeInitialize 0 16"));
    EXPECT_THAT(events, ElementsAre("StartHide " + Plain + " 13", "hidden again 16", "EventPanelHide " + Plain + " 16"));
}

TEST_F(UIManagerTest, AHideThatHasStartedCannotBeCancelled)
{
    Boot();
    Open(Animated);
    std::shared_ptr<HidePanelCommand> hide;
    bus->Subscribe<StartHidePanelSignal>([&](const StartHidePanelSignal& signal) { hide = signal.Command; });
    manager->HidePanel(Animated);
    // One step is enough to start the hide. From then on a cancel only logs a warning and the
    // command runs to its normal end.
    engine.Step();
    hide->Cancel();
    EXPECT_FALSE(hide->IsCompleted());
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "can no longer be cancelled"));
    EXPECT_EQ(Run(hide), true);
    EXPECT_EQ(manager->TryGetPanel(Animated), nullptr);
}

TEST_F(UIManagerTest, PanelsGoToTheLayerOfTheirOrderAndTheLastOneOutTakesItsLayer)
{
    Boot();
    RecordingPanel* first = Open(Plain);
    RecordingPanel* high = Open(High);
    RecordingPanel* second = Open(Other);
    ASSERT_TRUE(first && high && second);

    PanelLayer* layer = first->GetComponentInParent<PanelLayer>();
    PanelLayer* highLayer = high->GetComponentInParent<PanelLayer>();
    ASSERT_TRUE(layer && highLayer);
    EXPECT_EQ(layer->GetSceneObject().Name(), "PanelLayer_1");
    EXPECT_EQ(highLayer->GetSceneObject().Name(), "PanelLayer_5");
    EXPECT_EQ(highLayer->Canvas()->SortOrder(), 5);
    EXPECT_EQ(second->GetComponentInParent<PanelLayer>(), layer);
    EXPECT_LT(first->GetTransform().GetSiblingIndex(), second->GetTransform().GetSiblingIndex());
    EXPECT_EQ(first->Canvas(), layer->Canvas());
    EXPECT_EQ(first->CanvasScaler(), layer->CanvasScaler());
    EXPECT_EQ(first->UiCamera(), manager->UiCamera());
    EXPECT_NE(manager->UiCamera(), nullptr);
    EXPECT_EQ(first->PanelId(), Plain);
    // Asked by type alone, the manager returns the panel that was opened first of the three.
    EXPECT_EQ(manager->TryGetPanel<RecordingPanel>(), first);

    // The reference turns false once the layer is destroyed, so it can be tested at a time when
    // the plain pointer must no longer be used.
    const engine::Ref<PanelLayer> oldLayer(layer);
    manager->HidePanel(Plain);
    ASSERT_TRUE(engine.StepUntil([&] { return !manager->TryGetPanel(Plain); }, 30));
    // Other is still on this layer, so it has to outlive the first of its two panels.
    EXPECT_TRUE(oldLayer);
    manager->HidePanel(Other);
    ASSERT_TRUE(engine.StepUntil([&] { return !manager->TryGetPanel(Other); }, 30));
    EXPECT_FALSE(oldLayer);
    EXPECT_TRUE(highLayer->HasPanel());

    RecordingPanel* again = Open(Plain);
    ASSERT_NE(again, nullptr);
    // The layer is built anew under the same name, since the old one went with its last panel.
    EXPECT_EQ(again->GetComponentInParent<PanelLayer>()->GetSceneObject().Name(), "PanelLayer_1");
}

TEST_F(UIManagerTest, AnUpdateDuringTheHideStillReachesThePanel)
{
    Boot();
    Open(Animated, 1);
    journal.clear();
    manager->HidePanel(Animated);
    engine.Step();
    EXPECT_EQ(manager->TryGetPanel(Animated)->State(), UIPanel::PanelState::Hiding);
    // The animated panel is used because its hide lasts long enough for an update to arrive in the
    // middle.
    manager->UpdatePanel(Animated, std::make_shared<TestData>(3));
    ASSERT_TRUE(StepUntilClosed(Animated));
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_THAT(journal[1], ::testing::StartsWith("Update 3 "));
    // The instance is torn down with the value 3, which shows that the update replaced its data
    // and was not merely noted.
    EXPECT_THAT(journal[2], ::testing::StartsWith("DeInitialize 3 "));
}

TEST_F(UIManagerTest, APanelThatCannotBeMadeCompletesItsShowWithFailure)
{
    AddPanel(10, "not json");
    AddPanel(11, R"({"name": "Bare"})");
    Boot();
    Record();
    // Three ways to fail: no template under the id, a file that cannot be parsed, and a template
    // without a panel component.
    for (const std::string& id : {AssetId(9), AssetId(10), AssetId(11)}) {
        SCOPED_TRACE(id);
        // Without this the error of an earlier id would still be in the log.
        log.Clear();
        const auto show = manager->ShowPanel(id, {}, nullptr, Note("shown"));
        EXPECT_EQ(Run(show), false);
        EXPECT_TRUE(log.Contains(engine::Log::Level::Error, fmt::format("ShowPanelCommand: panel '{}' not shown", id)));
        EXPECT_EQ(manager->TryGetPanel(id), nullptr);
        // Nothing is left in progress: a new request starts afresh.
        EXPECT_NE(manager->ShowPanel(id), show);
        engine.StepFrames(3);
    }
    EXPECT_EQ(manager->GetSceneObject().GetComponentsInChildren<UIPanel>(true).size(), 0u);
    for (const std::string& event : events) EXPECT_THAT(event, ::testing::StartsWith("StartShow "));
}

TEST_F(UIManagerTest, ThePanelHoldsItsTemplateUntilItIsDestroyed)
{
    Boot();
    Open(Plain);
    const auto loaded = Store().Load<engine::Template>(Plain);
    // The template is done at once because the open panel still holds it. The extra handle is
    // released right away, so that the panel's own is the only one left.
    EXPECT_TRUE(loaded.IsDone());
    Store().Release(loaded);

    manager->HidePanel(Plain);
    ASSERT_TRUE(StepUntilClosed(Plain));
    const auto reloaded = Store().Load<engine::Template>(Plain);
    // Nobody holds the template any more, so the same load has to start from the beginning.
    EXPECT_FALSE(reloaded.IsDone());
    Store().Release(reloaded);
}

TEST_F(UIManagerTest, AShowDuringTheHideOfTheSamePanelWaitsForTheOldInstanceToGo)
{
    Boot();
    Open(Animated, 1);
    journal.clear();
    manager->HidePanel(Animated);
    engine.Step();
    const auto show = manager->ShowPanel(Animated, std::make_shared<TestData>(2));
    EXPECT_EQ(Run(show, 120), true);
    ASSERT_GE(journal.size(), 4u);
    // Entry 0 is the old hide. The old instance must be gone before the new one is initialised, so
    // the two never exist side by side.
    EXPECT_THAT(journal[1], ::testing::StartsWith("DeInitialize 1 "));
    EXPECT_THAT(journal[2], ::testing::StartsWith("Initialize "));
    EXPECT_EQ(Instances(), 1);
    EXPECT_EQ(manager->TryGetPanel<RecordingPanel>(Animated)->Data()->value, 2);

    // And a hide made while a show waits wins over it.
    manager->HidePanel(Animated);
    engine.Step();
    const auto waiting = manager->ShowPanel(Animated);
    manager->HidePanel(Animated);
    // The waiting show is cancelled at once, inside the second hide, while the first hide goes on
    // to its end.
    EXPECT_TRUE(waiting->IsCompleted());
    ASSERT_TRUE(StepUntilClosed(Animated));
    engine.StepFrames(5);
    EXPECT_EQ(Instances(), 0);
}

TEST_F(UIManagerTest, OpenPanelsAreTickedEveryFrameFromTheirShowsCompletion)
{
    Boot();
    RecordingPanel* panel = Open(Plain);
    // The frame in which the show completes does not tick the panel yet, so five further frames
    // make exactly five ticks.
    EXPECT_EQ(panel->ticks, 0);
    engine.StepFrames(5);
    EXPECT_EQ(panel->ticks, 5);
}

TEST_F(UIManagerTest, TheManagerGoingUnloadsItsOpenPanelsNewestFirst)
{
    Boot();
    Open(Plain, 1);
    Open(Other, 2);
    journal.clear();
    engine.DestroyImmediate(manager->GetSceneObject());
    ASSERT_EQ(journal.size(), 2u);
    // Values stand for panels here: 2 is Other, opened last, and 1 is Plain.
    EXPECT_THAT(journal[0], ::testing::StartsWith("DeInitialize 2 "));
    EXPECT_THAT(journal[1], ::testing::StartsWith("DeInitialize 1 "));
}

TEST_F(UIManagerTest, AChangeHidesTheOldPanelOnceTheNewTemplateIsLoaded)
{
    Boot();
    Open(Plain, 1);
    Record();
    journal.clear();
    manager->ChangePanel(Plain, Other, std::make_shared<TestData>(2), nullptr, Note("changed"));
    ASSERT_TRUE(engine.StepUntil([&] { return manager->TryGetPanel(Other) != nullptr; }, 30));
    ASSERT_GE(journal.size(), 3u);
    // The loading time is read from the first entry, so the checks below depend only on the
    // distance between the steps.
    const std::int64_t loaded = std::stoll(journal[0].substr(journal[0].rfind(' ')));
    EXPECT_EQ(journal[0], At("Initialize", loaded));
    EXPECT_EQ(journal[1], At("Show", loaded));
    // The old panel stays until one frame after the new one is shown, so the screen is not left
    // empty in between.
    EXPECT_EQ(journal[2], At("Hide", loaded + 1));
    EXPECT_EQ(manager->TryGetPanel(Plain), nullptr);
    EXPECT_TRUE(manager->IsShow(Other));
    ASSERT_EQ(events.size(), 2u);
    // A change reports only its action and its own event, named after the old panel. The show and
    // hide signals and events are not sent.
    EXPECT_THAT(events[0], ::testing::StartsWith("changed "));
    EXPECT_THAT(events[1], ::testing::StartsWith("EventPanelChange " + Plain));
    // The old panel is no longer returned by the manager, but its instance needs some more frames
    // to go.
    ASSERT_TRUE(engine.StepUntil([&] { return Instances() == 1; }, 30));

    // A new template that never loads leaves the old panel open.
    events.clear();
    manager->ChangePanel(Other, AssetId(9), {}, nullptr, Note("changed"));
    engine.StepFrames(10);
    EXPECT_TRUE(manager->IsShow(Other));
    ASSERT_EQ(events.size(), 1u);
    // The action runs after a failed change too. Only the missing EventPanelChange tells the two
    // outcomes apart.
    EXPECT_THAT(events[0], ::testing::StartsWith("changed "));
}

TEST_F(UIManagerTest, LoadPanelReportsWhetherTheTemplateLoaded)
{
    Boot();
    std::vector<bool> results;
    manager->LoadPanel(Plain, [&](bool success) { results.push_back(success); });
    manager->LoadPanel(AssetId(9), [&](bool success) { results.push_back(success); });
    engine.StepFrames(3);
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(UIManagerTest, ACommandCancelledInTheFrameOfItsExecuteNeverStartsAndFailsOnce)
{
    Boot();
    RecordingPanel* panel = Open(Plain);
    journal.clear();
    // Made through the factory and not the manager, so that Execute and Cancel can be called
    // directly on the command.
    const auto update = container->Resolve<UpdatePanelCommand::Factory>()->Create(panel, std::make_shared<TestData>(5));
    std::vector<bool> results;
    update->AddCompleted([&](Orvex::Core::Commands::ICommand&, bool success) { results.push_back(success); });
    update->Execute();
    update->Cancel();
    // The command is already completed with failure, so a second cancel must not report it again.
    update->Cancel();
    engine.StepFrames(3);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(UIManagerTest, AShowCancelledAfterItsInstanceExistsLeavesNothingAndFailsOnce)
{
    Boot();
    const int layersBefore = Layers();
    std::vector<bool> results;
    const auto show = manager->ShowPanel(Animated);
    show->AddCompleted([&](Orvex::Core::Commands::ICommand&, bool success) { results.push_back(success); });
    // Stops while the show still runs: the instance exists, but the panel is not open yet.
    ASSERT_TRUE(engine.StepUntil([&] { return Instances() == 1; }, 10));
    EXPECT_EQ(Layers(), layersBefore + 1);
    journal.clear();
    manager->HidePanel(Animated);
    // The failure is reported inside HidePanel, while the instance and its layer go with the next
    // step.
    EXPECT_THAT(results, ElementsAre(false));
    engine.Step();
    EXPECT_EQ(Instances(), 0);
    EXPECT_EQ(Layers(), layersBefore) << "the layer the show made is dropped with its only panel";
    // This show was made without data, and -1 is recorded in place of its value.
    EXPECT_THAT(journal, ElementsAre(At("DeInitialize -1", Frame())));
    engine.StepFrames(30);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(manager->TryGetPanel(Animated), nullptr);
}

TEST_F(UIManagerTest, AShowCancelledBesideAnOpenPanelOfItsOrderKeepsTheirLayer)
{
    Boot();
    Open(Plain);
    const int layers = Layers();
    const auto show = manager->ShowPanel(Animated);
    ASSERT_TRUE(engine.StepUntil([&] { return Instances() == 2; }, 10));
    manager->HidePanel(Animated);
    engine.Step();
    EXPECT_EQ(Instances(), 1);
    // Animated shares the layer with the open Plain, so dropping the cancelled instance must not
    // take the layer along.
    EXPECT_EQ(Layers(), layers);
    EXPECT_TRUE(manager->IsShow(Plain));
}

TEST_F(UIManagerTest, PanelNamesComeFromTheMarkedTables)
{
    Boot();
    EXPECT_EQ(manager->GetPanelNameById("6047015e28a30406eb835efa486bfb5d"), "LoadingPanel");
    EXPECT_EQ(manager->GetPanelNameById("d57116520a1b74982b6e6f20b9474047"), "GamePanel");
    // An id missing from the tables gives an empty result and an error in the log, not a made-up
    // name.
    EXPECT_EQ(manager->GetPanelNameById(Plain), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Not found PanelName by PanelId " + Plain));
}

} // namespace
