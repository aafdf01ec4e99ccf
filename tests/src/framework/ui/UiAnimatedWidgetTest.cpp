/*
 * Checks a widget that takes a typed record and plays show and hide through an animator of the
 * panel graph. One test builds the widget from a template with an animator and follows its flags,
 * its record and the IsShowed property through two shows and a hide. The other adds a bare widget
 * without an animator and expects the same state changes with no error logged.
 */
#include "tests/src/framework/ui/UiFixture.h"

#include "framework/ui/widgets/UiAnimatedWidgetOf.h"

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>

using namespace Orvex::Core::UI;
using namespace Orvex::Core::UI::testing;

namespace {

class TestWidget : public UiAnimatedWidgetOf<TestData> {};

class UiAnimatedWidgetTest : public UiFixture {
protected:
    static void SetUpTestSuite()
    {
        // This static function hides the base one of the same name and the test framework calls
        // only this one, so the base registration has to be called explicitly.
        UiFixture::SetUpTestSuite();
        engine::ComponentRegistry::Global().Register<TestWidget, engine::Behaviour>("Tests.UI.TestWidget", "Tests");
    }

    // A widget on an object that also carries an animator of the panel graph.
    TestWidget* AnimatedWidget()
    {
        std::string error;
        // The animator sits on the widget's own object, so the component path is just the root
        // name, Widget.
        const auto widgetTemplate = engine::Template::Create(nlohmann::ordered_json::parse(R"({"name": "Widget", "components": [
            {"$type": "Engine.Animator, Engine", "Controller": "UIPanel"},
            {"$type": "Tests.UI.TestWidget, Tests", "m_uiPanelAnimator": {"m_animator": {"component": "Widget"}}}]})"),
            nullptr, error);
        EXPECT_TRUE(widgetTemplate) << error;
        return widgetTemplate ? widgetTemplate->Instantiate()->GetComponent<TestWidget>() : nullptr;
    }
};

TEST_F(UiAnimatedWidgetTest, ShowingAgainReplacesTheRecordAndReplaysTheShow)
{
    Boot();
    TestWidget* widget = AnimatedWidget();
    ASSERT_NE(widget, nullptr);
    engine::Animator* animator = widget->GetComponent<engine::Animator>();
    EXPECT_EQ(*widget->RequiredPanelDataType(), typeid(TestData));
    EXPECT_TRUE(widget->AcceptsData(TestData{}));
    EXPECT_FALSE(widget->AcceptsData(OtherData{}));

    std::vector<bool> heard;
    std::vector<bool> recordInPlace;
    // Subscribing delivers the current value at once, which is the first false in the expected
    // list. The second ShowWidget adds no entry because the value is already true.
    const auto subscription = widget->IsShowed().Subscribe([&](const bool& showed) {
        heard.push_back(showed);
        recordInPlace.push_back(widget->BaseData() != nullptr);
    });
    widget->ShowWidget(std::make_shared<TestData>(1), false);
    EXPECT_TRUE(animator->GetBool("play_show"));
    // One frame clears play_show. Without this step, the flag being true after the second show
    // would not prove that the show was replayed.
    engine.Step();
    EXPECT_FALSE(animator->GetBool("play_show"));
    widget->ShowWidget(std::make_shared<TestData>(2), false);
    EXPECT_TRUE(animator->GetBool("play_show"));
    EXPECT_EQ(widget->Data()->value, 2);
    EXPECT_EQ(std::static_pointer_cast<TestData>(widget->BaseData())->value, 2);

    widget->HideWidget(false);
    EXPECT_TRUE(animator->GetBool("play_hide"));
    EXPECT_FALSE(widget->IsShowed().Value());
    // Hiding clears BaseData, but Data still returns the last record, here the one with value 2.
    EXPECT_EQ(widget->BaseData(), nullptr);
    EXPECT_EQ(widget->Data()->value, 2);
    // Observers hear of a show before its record is in place.
    EXPECT_THAT(heard, ::testing::ElementsAre(false, true, false));
    EXPECT_THAT(recordInPlace, ::testing::ElementsAre(false, false, false));
    // The handler captures local vectors by reference and the widget outlives this function, so
    // the subscription has to end here.
    subscription->Dispose();
}

TEST_F(UiAnimatedWidgetTest, AWidgetWithoutAnimatorChangesItsStateAndPlaysNothing)
{
    Boot();
    auto* widget = engine::SceneObject::Create("Bare")->AddComponent<TestWidget>();
    widget->ShowWidget(std::make_shared<TestData>(3), true);
    EXPECT_TRUE(widget->IsShowed().Value());
    EXPECT_EQ(widget->Data()->value, 3);
    widget->HideWidget(true);
    EXPECT_FALSE(widget->IsShowed().Value());
    EXPECT_TRUE(log.Messages(engine::Log::Level::Error).empty());
}

} // namespace
