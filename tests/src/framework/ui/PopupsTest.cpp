/*
 * Checks the notification, confirm and dialogue popups on top of a booted UI manager. The confirm
 * and dialogue templates are built here as JSON, while the notification is used under its own
 * panel id. A test opens a popup with its data, clicks or updates it, and reads the labels and the
 * events list. That list is filled by the show and hide signals and by the button actions, so it
 * gives both the order and the frames.
 */
#include "tests/src/framework/ui/UiFixture.h"

#include "framework/ui/UIPanels.h"
#include "framework/ui/popups/ConfirmPopupPanel.h"
#include "framework/ui/popups/DialoguePopupPanel.h"
#include "framework/ui/popups/NotificationPopupPanel.h"
#include "framework/ui/signals/ShowPanelSignal.h"
#include "framework/ui/signals/StartHidePanelSignal.h"

#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>

using namespace Orvex::Core::UI;
using namespace Orvex::Core::UI::testing;
using engine::testing::AssetId;
using ::testing::ElementsAre;

namespace {

const std::string Notification(UIPanels::NotificationPopupPanel);
const std::string Confirm = AssetId(20);
const std::string Dialogue = AssetId(21);

// A label and a button whose label is authored as `label`.
nlohmann::ordered_json Button(const std::string& name, const std::string& label)
{
    // In these nested lists a list of name and value pairs becomes an object and other lists
    // become arrays. The extra pair of braces around a single component or child is what makes it
    // an array of one.
    return {{"name", name},
        {"components", {{{"$type", "Engine.UI.Button, Engine"}}}},
        {"children", {{{"name", "Label"}, {"components", {{{"$type", "Engine.UI.Text, Engine"}, {"m_Text", label}}}}}}}};
}
const nlohmann::ordered_json Message = {{"name", "Message"}, {"components", {{{"$type", "Engine.UI.Text, Engine"}}}}};

class PopupsTest : public UiFixture {
protected:
    PopupsTest()
    {
        // References inside a template begin with the root's name, as in "Confirm/Button/Label".
        // The paths given to TextOf and Click start below the panel, as in "Button/Label".
        AddPanel(20, nlohmann::ordered_json{{"name", "Confirm"},
                         {"components", {{{"$type", "Orvex.Core.UI.ConfirmPopupPanel, Pinfray"}, {"m_message", {{"component", "Confirm/Message"}}},
                                            {"m_buttonName", {{"component", "Confirm/Button/Label"}}}, {"m_button", {{"component", "Confirm/Button"}}}}}},
                         {"children", {Message, Button("Button", "Close")}}}
                         .dump());
        AddPanel(21, nlohmann::ordered_json{{"name", "Dialogue"},
                         {"components", {{{"$type", "Orvex.Core.UI.DialoguePopupPanel, Pinfray"}, {"m_message", {{"component", "Dialogue/Message"}}},
                                            {"m_confirmButtonName", {{"component", "Dialogue/Yes/Label"}}},
                                            {"m_declineButtonName", {{"component", "Dialogue/No/Label"}}},
                                            {"m_confirmButton", {{"component", "Dialogue/Yes"}}}, {"m_declineButton", {{"component", "Dialogue/No"}}}}}},
                         {"children", {Message, Button("Yes", "Sure"), Button("No", "Nope")}}}
                         .dump());
    }

    void Boot()
    {
        UiFixture::Boot();
        // The bus is there only after the fixture's Boot, so shows made during the boot are not
        // recorded.
        bus->Subscribe<ShowPanelSignal>([this](const ShowPanelSignal& signal) { events.push_back(At("shown " + signal.Panel->PanelId(), Frame())); });
        bus->Subscribe<StartHidePanelSignal>([this](const StartHidePanelSignal& signal) { events.push_back(At("hide " + signal.PanelId, Frame())); });
    }

    template <class Panel>
    Panel* Open(const std::string& id, std::shared_ptr<UIPanelData> data)
    {
        // The show has completed when this returns, and its show signal is therefore already in
        // events.
        EXPECT_EQ(Run(manager->ShowPanel(id, std::move(data))), true);
        return manager->TryGetPanel<Panel>(id);
    }
    static std::string TextOf(const UIPanel& panel, const std::string& path)
    {
        return panel.GetTransform().Find(path)->GetSceneObject().GetComponent<engine::Text>()->GetText();
    }
    static void Click(const UIPanel& panel, const std::string& path)
    {
        panel.GetTransform().Find(path)->GetSceneObject().GetComponent<engine::Button>()->Click();
    }
    // The frame the popup was shown in, from its show signal.
    std::int64_t ShownAt(const std::string& id)
    {
        for (const std::string& event : events)
            if (event.starts_with("shown " + id)) return std::stoll(event.substr(event.rfind(' ')));
        return -1;
    }
    std::int64_t HideAskedAt(const std::string& id)
    {
        for (const std::string& event : events)
            if (event.starts_with("hide " + id)) return std::stoll(event.substr(event.rfind(' ')));
        // Frames are never negative, so -1 can mean "not asked yet" and tests can step until the
        // value reaches 0.
        return -1;
    }

    std::vector<std::string> events;
};

TEST_F(PopupsTest, ANotificationAsksForItsHideOnceItsLifetimeHasPassedSinceItsInitialisation)
{
    Boot();
    // Made from the interface config, which supplies the lifetime of two seconds checked below.
    auto data = std::make_shared<NotificationPopupPanelData>(*container->Resolve<CoreUIConfig>());
    data->Message = "Error, try again";
    EXPECT_EQ(data->LifeTime, 2.0f);
    auto* popup = Open<NotificationPopupPanel>(Notification, data);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(*popup, "Message"), "Error, try again");
    ASSERT_TRUE(engine.StepUntil([&] { return HideAskedAt(Notification) >= 0; }, 200));
    // 2 s of 1/60 s frames.
    EXPECT_EQ(HideAskedAt(Notification) - ShownAt(Notification), 120);
    ASSERT_TRUE(engine.StepUntil([&] { return !manager->TryGetPanel(Notification); }, 60));
}

TEST_F(PopupsTest, AnUpdatedNotificationCountsItsNewLifetimeFromTheUpdate)
{
    Boot();
    auto* popup = Open<NotificationPopupPanel>(Notification, std::make_shared<NotificationPopupPanelData>());
    ASSERT_NE(popup, nullptr);
    // Brings the popup to 90 frames after its show, whatever number of frames Open has already
    // used.
    engine.StepFrames(static_cast<int>(90 - (Frame() - ShownAt(Notification))));
    auto update = std::make_shared<NotificationPopupPanelData>();
    update->Message = "Again";
    update->LifeTime = 1.0f;
    manager->UpdatePanel(Notification, update);
    // The update reaches the panel with the next step and not inside the UpdatePanel call.
    engine.Step();
    const std::int64_t updated = Frame();
    EXPECT_EQ(TextOf(*popup, "Message"), "Again");
    ASSERT_TRUE(engine.StepUntil([&] { return HideAskedAt(Notification) >= 0; }, 200));
    // Counted from the show, the new 60 frames would already have passed at the update. The
    // tolerance of one frame allows for the float sum of the frame times.
    EXPECT_NEAR(static_cast<double>(HideAskedAt(Notification) - updated), 60.0, 1.0);
}

TEST_F(PopupsTest, ButtonLabelsShowTheKindsNameOrTheAuthoredLabel)
{
    Boot();
    auto exit = std::make_shared<ConfirmPopupPanelData>();
    exit->Message = "Leave?";
    // The kind decides the label and the second member is the action, left empty here.
    exit->Button = {UiMessageBoardButtonType::Exit, {}};
    auto* popup = Open<ConfirmPopupPanel>(Confirm, exit);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(*popup, "Message"), "Leave?");
    EXPECT_EQ(TextOf(*popup, "Button/Label"), "Exit");
    manager->UpdatePanel(Confirm, std::make_shared<ConfirmPopupPanelData>());
    engine.Step();
    // The label read "Exit" a moment ago, so the popup has to remember the authored "Close" to be
    // able to return to it when the data names no kind.
    EXPECT_EQ(TextOf(*popup, "Button/Label"), "Close");
}

TEST_F(PopupsTest, AClickRunsTheButtonsActionThenHidesThePopup)
{
    Boot();
    auto data = std::make_shared<ConfirmPopupPanelData>();
    data->Button = {UiMessageBoardButtonType::Ok, [this] { events.push_back(At("ok", Frame())); }};
    auto* popup = Open<ConfirmPopupPanel>(Confirm, data);
    ASSERT_NE(popup, nullptr);
    // Drops the show signal, so that the list holds only what the click causes.
    events.clear();
    Click(*popup, "Button");
    // Both entries carry the current frame: the action and the request to hide run inside the
    // click, before any step, and the action comes first.
    EXPECT_THAT(events, ElementsAre(At("ok", Frame()), At("hide " + Confirm, Frame())));
    ASSERT_TRUE(engine.StepUntil([&] { return !manager->TryGetPanel(Confirm); }, 30));

    // Without an action the button only hides.
    popup = Open<ConfirmPopupPanel>(Confirm, std::make_shared<ConfirmPopupPanelData>());
    ASSERT_NE(popup, nullptr);
    events.clear();
    Click(*popup, "Button");
    EXPECT_THAT(events, ElementsAre(At("hide " + Confirm, Frame())));
}

TEST_F(PopupsTest, AnUpdatedDialogueChangesItsMessageAndActionsButKeepsItsLabels)
{
    Boot();
    // The decline button is left unset, so it keeps its authored "Nope" while the confirm button
    // takes the name of its kind.
    auto first = std::make_shared<DialoguePopupPanelData>();
    first->Message = "Buy?";
    first->ConfirmButton = {UiMessageBoardButtonType::Confirm, [this] { events.push_back("first confirm"); }};
    auto* popup = Open<DialoguePopupPanel>(Dialogue, first);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(*popup, "Yes/Label"), "Confirm");
    EXPECT_EQ(TextOf(*popup, "No/Label"), "Nope");

    auto second = std::make_shared<DialoguePopupPanelData>();
    second->Message = "Really buy?";
    // This gives the decline button a kind for the first time. Its label still stays "Nope",
    // because in a dialogue an update does not touch the labels, unlike in the confirm popup.
    second->DeclineButton = {UiMessageBoardButtonType::No, [this] { events.push_back("second decline"); }};
    manager->UpdatePanel(Dialogue, second);
    engine.Step();
    EXPECT_EQ(TextOf(*popup, "Message"), "Really buy?");
    EXPECT_EQ(TextOf(*popup, "Yes/Label"), "Confirm");
    EXPECT_EQ(TextOf(*popup, "No/Label"), "Nope");

    events.clear();
    Click(*popup, "No");
    // The action did change with the update, although the label did not.
    EXPECT_THAT(events, ElementsAre("second decline", At("hide " + Dialogue, Frame())));
}

} // namespace
