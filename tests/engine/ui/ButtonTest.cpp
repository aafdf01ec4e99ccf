/*
 * Checks who hears a click on a button or toggle, in what order, when a click is refused, and what
 * happens if the listeners change while it is being delivered. The fixture puts a button on a
 * panel, and Record adds listeners that note their name in calls, which the tests then compare.
 * Tests press by calling Click directly; its result tells whether the click was accepted.
 */
#include "UiTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;

namespace {

class ButtonTest : public UiTest {
protected:
    // Hands back the listener's id, which is the only way shown here to remove one listener and
    // keep the others.
    ListenerId Record(const std::string& name)
    {
        return button.OnClick().AddListener([this, name] { calls.push_back(name); });
    }

    std::vector<std::string> calls;
    // The order of these three matters: the button's rectangle is made under the panel, and the
    // button is added to that rectangle's object.
    RectTransform* panel = Child(nullptr, "panel", {500, 500});
    RectTransform* buttonRect = Child(panel, "button", {100, 40});
    Button& button = *buttonRect->GetSceneObject().AddComponent<Button>();
};

TEST_F(ButtonTest, AClickReachesTheListenersInTheOrderTheyWereAdded)
{
    Record("a");
    Record("b");
    Record("c");
    EXPECT_TRUE(button.Click());
    EXPECT_TRUE(button.Click());
    EXPECT_THAT(calls, ElementsAre("a", "b", "c", "a", "b", "c"));
}

TEST_F(ButtonTest, AButtonThatCannotBeUsedIgnoresClicks)
{
    struct Case {
        const char* name;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    SceneObject& object = buttonRect->GetSceneObject();
    SceneObject& parent = panel->GetSceneObject();
    // One button serves all the cases, so each has to undo its own block. The canvas group stays
    // on the panel afterwards; disabling it is enough to lift its hold.
    const Case cases[] = {
        {"not interactable", [&] { button.SetInteractable(false); }, [&] { button.SetInteractable(true); }},
        {"object inactive", [&] { object.SetActive(false); }, [&] { object.SetActive(true); }},
        {"parent inactive", [&] { parent.SetActive(false); }, [&] { parent.SetActive(true); }},
        {"component disabled", [&] { button.SetEnabled(false); }, [&] { button.SetEnabled(true); }},
        {"canvas group above not interactable", [&] { parent.AddComponent<CanvasGroup>()->SetInteractable(false); },
            [&] { parent.GetComponent<CanvasGroup>()->SetEnabled(false); }},
    };
    Record("clicked");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        c.block();
        EXPECT_FALSE(button.IsInteractable());
        EXPECT_FALSE(button.Click());
        EXPECT_TRUE(calls.empty());
        c.unblock();
        EXPECT_TRUE(button.Click());
        EXPECT_THAT(calls, ElementsAre("clicked"));
    }
}

TEST_F(ButtonTest, ListenersChangedDuringAClickFollowTheSnapshotRule)
{
    // Captured by reference because the first listener has to be added, and so run, ahead of the
    // one it removes. The id is filled in before the click.
    ListenerId b = 0;
    bool changed = false;
    button.OnClick().AddListener([&] {
        calls.push_back("a");
        // Changes the list on the first click only; otherwise the second click would add another
        // "late".
        if (changed) return;
        changed = true;
        button.OnClick().RemoveListener(b);
        Record("late");
    });
    b = Record("b");
    Record("c");

    button.Click();
    // The removed listener had not had its turn; the added one waits for the next click.
    EXPECT_THAT(calls, ElementsAre("a", "c"));
    calls.clear();
    button.Click();
    EXPECT_THAT(calls, ElementsAre("a", "c", "late"));
}

TEST_F(ButtonTest, ListenersCanBeRemovedOneByOneOrAllAtOnce)
{
    const ListenerId a = Record("a");
    Record("b");
    EXPECT_TRUE(button.OnClick().RemoveListener(a));
    // An id that has already been removed is reported as not found.
    EXPECT_FALSE(button.OnClick().RemoveListener(a));
    EXPECT_EQ(button.OnClick().ListenerCount(), 1);
    button.Click();
    EXPECT_THAT(calls, ElementsAre("b"));

    // Removing everything from inside a click stops the rest of that click too.
    calls.clear();
    button.OnClick().RemoveAllListeners();
    button.OnClick().AddListener([&] {
        calls.push_back("first");
        // The listener removes itself along with the rest while it is still running.
        button.OnClick().RemoveAllListeners();
    });
    Record("second");
    // The first click stops after "first", and the next finds nobody, so the name appears just
    // once.
    button.Click();
    button.Click();
    EXPECT_THAT(calls, ElementsAre("first"));
    EXPECT_EQ(button.OnClick().ListenerCount(), 0);
}

TEST_F(ButtonTest, AToggleFlipsOnClickAndReportsOnlyChanges)
{
    Toggle& toggle = *Child(panel, "toggle", {40, 40})->GetSceneObject().AddComponent<Toggle>();
    std::vector<bool> values;
    toggle.OnValueChanged().AddListener([&](bool on) { values.push_back(on); });

    EXPECT_TRUE(toggle.Click());
    EXPECT_TRUE(toggle.IsOn());
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetInteractable(false);
    EXPECT_FALSE(toggle.Click());
    EXPECT_FALSE(toggle.IsOn());
    toggle.SetIsOn(true);
    // The click and the last SetIsOn report. Setting true when already on is no change, the silent
    // set reports nothing, and the refused click leaves the toggle off. Setting it from code still
    // works while it is not interactable.
    EXPECT_THAT(values, ElementsAre(true, true));
}

} // namespace
