/*
 * Checks a button widget from press to reaction: the widget's own OnClick, the listeners added to
 * it, and the animator of the shipped button graph. The test widgets are created from templates by
 * registered type name, so they report through a global pointer to the fixture's list, which is
 * set only while a fixture lives. A press sets the animator's click flag at once, but the state
 * changes only at the next engine step, so tests step before reading a state. The last test
 * follows the idle trigger through simulated time.
 */
#include "tests/src/framework/ui/UiFixture.h"

#include "game/ui/ButtonWidget.h"
#include "game/ui/TriggerSchedule.h"

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace Game::UI {
namespace {

// Templates construct the widgets, so the list cannot be passed to them. It must point at a live
// fixture's list before any test button is clicked, as neither override checks for null.
std::vector<std::string>* g_reactions = nullptr;

// One that adds its own reaction after the base's trigger, one that replaces the base's.
class ExtendingButton : public ButtonWidget {
public:
    void OnClick() override
    {
        ButtonWidget::OnClick();
        g_reactions->push_back("extending");
    }
};
class ReplacingButton : public ButtonWidget {
public:
    void OnClick() override { g_reactions->push_back("replacing"); }
};

class ButtonWidgetTest : public Orvex::Core::UI::testing::UiFixture {
protected:
    static void SetUpTestSuite()
    {
        // This function hides the base fixture's one of the same name, so the base setup has to be
        // called explicitly.
        UiFixture::SetUpTestSuite();
        auto& components = engine::ComponentRegistry::Global();
        components.Register<ExtendingButton, engine::Behaviour>("Tests.UI.ExtendingButton", "Tests");
        components.Register<ReplacingButton, engine::Behaviour>("Tests.UI.ReplacingButton", "Tests");
    }

    ButtonWidgetTest()
    {
        g_reactions = &reactions;
        // The graph is put in place before Boot under the controller name that the widget's
        // animator asks for.
        Write("animators/Button.json", ReadGameContent("animators/Button.json"));
        Boot();
    }
    // The body runs before the members are destroyed, so the global never points at a dead list.
    ~ButtonWidgetTest() override { g_reactions = nullptr; }

    // A widget of the type on an object with its button and an animator of the button graph.
    ButtonWidget* Widget(const std::string& type)
    {
        std::string error;
        // The component references are paths from the template's root, which is itself named
        // Button. They all point to that one object, and renaming it would break them.
        templates.push_back(engine::Template::Create(nlohmann::ordered_json{{"name", "Button"},
                                                         {"components", {{{"$type", "Engine.UI.Button, Engine"}},
                                                                            {{"$type", "Engine.Animator, Engine"}, {"Controller", "Button"}},
                                                                            {{"$type", type}, {"m_button", {{"component", "Button"}}},
                                                                                {"m_targetAnimator", {{"component", "Button"}}}}}}},
            nullptr, error));
        EXPECT_TRUE(templates.back()) << error;
        return templates.back() ? templates.back()->Instantiate()->GetComponent<ButtonWidget>() : nullptr;
    }

    std::string StateOf(const ButtonWidget& widget)
    {
        return std::string(widget.GetComponent<engine::Animator>()->GetCurrentStateInfo(0).name);
    }

    std::vector<std::string> reactions;
    std::vector<std::shared_ptr<engine::Template>> templates;
};

TEST_F(ButtonWidgetTest, AnOverrideThatCallsTheBasePlaysTheClickFirstAndOneThatDoesNotPlaysNothing)
{
    ButtonWidget* extending = Widget("Tests.UI.ExtendingButton, Tests");
    ButtonWidget* replacing = Widget("Tests.UI.ReplacingButton, Tests");
    ASSERT_NE(extending, nullptr);
    ASSERT_NE(replacing, nullptr);
    // Lets both animators enter idle, so that any later difference between them comes from the
    // clicks.
    engine.Step();

    int heard = 0;
    // The listener reads the flag during the click, before a step can consume it. A true value
    // proves that the base's trigger ran ahead of the listener.
    extending->AddListener([&] { reactions.push_back(fmt::format("listener, click set {}", extending->GetComponent<engine::Animator>()->GetBool("click"))); ++heard; });
    EXPECT_TRUE(extending->Button()->Click());
    EXPECT_TRUE(replacing->Button()->Click());
    // The widget's own reaction comes before the listener's. ReplacingButton adds a single entry,
    // because no listener was added to it.
    EXPECT_THAT(reactions, ElementsAre("extending", "listener, click set true", "replacing"));
    engine.Step();
    EXPECT_EQ(StateOf(*extending), "click");
    EXPECT_EQ(StateOf(*replacing), "idle");

    // Every handler goes, the widget's own reaction too.
    reactions.clear();
    extending->RemoveAllListeners();
    extending->Button()->Click();
    EXPECT_TRUE(reactions.empty());
    EXPECT_EQ(heard, 1);
}

TEST_F(ButtonWidgetTest, AHiddenButtonIgnoresPressesWhileItsHideStillPlays)
{
    ButtonWidget* widget = Widget("Tests.UI.ExtendingButton, Tests");
    ASSERT_NE(widget, nullptr);
    // Switched off first, so that the true below can only come from ShowWidget.
    widget->SetInteractable(false);
    widget->ShowWidget(nullptr, false);
    EXPECT_TRUE(widget->IsInteractable());
    // No step follows, so the press arrives while the hide animation is still under way. The
    // button must refuse it from the moment of the call.
    widget->HideWidget(false);
    EXPECT_FALSE(widget->IsInteractable());
    EXPECT_FALSE(widget->Button()->Click());
    EXPECT_TRUE(reactions.empty());

    // Without a button there is nothing to listen to or switch.
    auto* bare = engine::SceneObject::Create("Bare")->AddComponent<ReplacingButton>();
    // Zero is the answer when no listener could be added.
    EXPECT_EQ(bare->AddListener([] {}), 0u);
    bare->SetInteractable(true);
    EXPECT_FALSE(bare->IsInteractable());
}

TEST_F(ButtonWidgetTest, TheIdleTriggerFiresOnceInItsWindowAndAReturnToIdleDrawsAgain)
{
    ButtonWidget* widget = Widget("Tests.UI.ReplacingButton, Tests");
    ASSERT_NE(widget, nullptr);
    auto* animator = widget->GetComponent<engine::Animator>();
    // The behaviour belongs to the animator graph, not to the widget, so its settings come from
    // the shipped animator file. The at call throws if the graph has no such behaviour.
    const TriggerSchedule* schedule = animator->GetBehaviours<TriggerSchedule>().at(0);
    EXPECT_EQ(schedule->GetSettings().m_triggerName, "idle_action");
    EXPECT_EQ(schedule->GetSettings().m_delayRange, glm::vec2(5.0f, 10.0f));

    const auto idleActionsWithin = [&](float seconds) {
        std::vector<double> at;
        const double start = engine.Time().Elapsed();
        while (engine.Time().Elapsed() - start < seconds) {
            engine.Step();
            const double now = engine.Time().Elapsed() - start;
            // The state lasts many frames, so a frame counts as a new action only when more than
            // 0.6 s have passed since the last one recorded. With an action recorded at 6.0,
            // frames up to 6.6 belong to it. A state that lasted longer would be counted twice.
            if (StateOf(*widget) == "idle_action" && (at.empty() || now - at.back() > 0.6)) at.push_back(now);
        }
        return at;
    };
    engine.Step(); // enters idle
    const std::vector<double> first = idleActionsWithin(10.5f);
    // The longest delay is 10 s, so a 10.5 s window has to contain the first action. The upper
    // bound of 10.1 leaves a few frames for the trigger to become a state.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_GE(first[0], 5.0);
    EXPECT_LE(first[0], 10.1);

    // Back in idle after the action: a new delay, so at most one more within the next 10 s.
    const std::vector<double> second = idleActionsWithin(10.6f);
    EXPECT_EQ(second.size(), 1u);
}

} // namespace
} // namespace Game::UI
