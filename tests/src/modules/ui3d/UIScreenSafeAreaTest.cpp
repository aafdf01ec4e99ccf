/*
 * Checks that UIScreenSafeArea insets its rectangle to the device's safe area, converted from
 * pixels to the canvas's reference units. The fixture fakes a screen of 1080 by 2340 with 80
 * pixels kept free at either end and builds rectangles from JSON under a canvas with a scaler. The
 * screen is then changed to see which rectangles follow.
 */
#include "GameTypes.h"
#include "framework/helpers/DeviceChange.h"
#include "modules/ui3d/UIScreenSafeArea.h"

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Device.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Orvex::Modules::UI;
using engine::Device;

namespace {

class UIScreenSafeAreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Pinfray::RegisterGameTypes();
        Device::SetScreenSize(1080, 2340);
        Device::SetSafeArea({0, 80, 1080, 2180});
        canvas->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
    }
    // The faked screen is static state of Device and would otherwise carry over into the next
    // test.
    void TearDown() override { Device::Reset(); }

    // The text in sides is spliced into the component's JSON right after its type, so unless it is
    // empty it has to begin with a comma.
    engine::RectTransform& SafeArea(const char* sides)
    {
        std::string error;
        const auto made = engine::Template::Create(nlohmann::ordered_json::parse(std::string(R"({"name": "SafeArea",
            "components": [{"$type": "Engine.UI.RectTransform, Engine"},
                           {"$type": "Orvex.Modules.UI.UIScreenSafeArea, Pinfray")") + sides + "}]}"), nullptr, error);
        EXPECT_TRUE(made) << error;
        // Keeps the template alive until the test ends, as its instance stays in use after this
        // function returns.
        templates.push_back(made);
        return *made->Instantiate(&canvas->GetTransform())->GetComponent<engine::RectTransform>();
    }

    engine::Engine engine;
    engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
    std::vector<std::shared_ptr<engine::Template>> templates;
};

TEST_F(UIScreenSafeAreaTest, TheRectangleKeepsClearOfTheNotchInReferenceUnits)
{
    const engine::RectTransform& all = SafeArea("");
    EXPECT_NEAR(all.OffsetMin().x, 0.0f, 1e-3f);
    // 80 of 2340 pixels on a reference height of 1920 come to about 65.6 units. The top inset is
    // just as large but negative, since OffsetMax is measured from the upper corner.
    EXPECT_NEAR(all.OffsetMin().y, 80.0f / 2340.0f * 1920.0f, 1e-3f);
    EXPECT_NEAR(all.OffsetMax().x, 0.0f, 1e-3f);
    EXPECT_NEAR(all.OffsetMax().y, -(2340.0f - 2180.0f - 80.0f) / 2340.0f * 1920.0f, 1e-3f);

    // Turning one side off leaves that edge at zero while the bottom is still inset.
    const engine::RectTransform& noTop = SafeArea(R"(, "m_UpSide": false)");
    EXPECT_EQ(noTop.OffsetMax().y, 0.0f);
    EXPECT_NEAR(noTop.OffsetMin().y, 80.0f / 2340.0f * 1920.0f, 1e-3f);
    EXPECT_EQ(UIScreenSafeArea::GetScreenSafeArea(), (engine::Rect{0, 80, 1080, 2180}));
}

TEST_F(UIScreenSafeAreaTest, ItRefitsOnDeviceChangesWhileEnabled)
{
    canvas->AddComponent<Orvex::Core::Utils::DeviceChange>();
    engine::RectTransform& followed = SafeArea("");
    engine::RectTransform& switchedOff = SafeArea("");
    switchedOff.GetSceneObject().GetComponent<UIScreenSafeArea>()->SetEnabled(false);
    // The rectangle was fitted when it was created, so this is the portrait inset, which has to
    // survive the change of screen.
    const glm::vec2 before = switchedOff.OffsetMin();
    engine.Step();

    Device::SetScreenSize(2340, 1080);
    Device::SetSafeArea({100, 0, 2140, 1080});
    engine.StepFrames(31);
    // On the turned screen 100 of 2340 pixels on a reference width of 1080 come to about 46.2
    // units on either side. The bottom inset from before goes back to zero.
    EXPECT_NEAR(followed.OffsetMin().x, 100.0f / 2340.0f * 1080.0f, 1e-3f);
    EXPECT_NEAR(followed.OffsetMax().x, -(2340.0f - 2140.0f - 100.0f) / 2340.0f * 1080.0f, 1e-3f);
    EXPECT_EQ(followed.OffsetMin().y, 0.0f);
    EXPECT_EQ(switchedOff.OffsetMin(), before);
}

TEST_F(UIScreenSafeAreaTest, WithoutACanvasScalerAboveItNothingMoves)
{
    engine::SceneObject* loose = engine::SceneObject::Create("Loose");
    // The rectangle is made and its offsets are read before the component is added, so that a
    // change made on adding it would show. With no scaler above it there is no reference size to
    // convert to.
    auto& rect = engine::RectTransform::Require(*loose);
    const glm::vec2 min = rect.OffsetMin();
    const glm::vec2 max = rect.OffsetMax();
    loose->AddComponent<UIScreenSafeArea>();
    EXPECT_EQ(rect.OffsetMin(), min);
    EXPECT_EQ(rect.OffsetMax(), max);
}

} // namespace
