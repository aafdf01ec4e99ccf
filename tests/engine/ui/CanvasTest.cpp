/*
 * Checks the device's screen settings and how a root canvas fits itself to them. The tests change
 * the device, the scaler or the canvas, step the engine once, because the fit happens during a
 * frame, and then compare three linked values: the scale factor, the size in canvas units, and the
 * world rectangle in screen pixels, which is the size times the scale. Nested canvases take their
 * scale from the root but keep their own rectangle.
 */
#include "UiTest.h"

#include "engine/log/LogCapture.h"
#include "engine/ui/CanvasScaler.h"

#include <cstdint>

using namespace engine;
using namespace engine::testing;

namespace {

class CanvasTest : public UiTest {};

TEST_F(CanvasTest, TheDefaultPhoneIsAPortraitScreenWithoutANotch)
{
    EXPECT_EQ(Device::ScreenSize(), glm::vec2(1080, 1920));
    EXPECT_EQ(Device::SafeArea(), (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(Device::Orientation(), DeviceOrientation::Portrait);
    EXPECT_EQ(Device::SystemLanguage(), "English");
    EXPECT_GT(Device::Dpi(), 0.0f);

    // Moves the settings away from their defaults first, so that the checks after Reset prove
    // something.
    Device::SetScreenSize(1920, 1080);
    Device::SetOrientation(DeviceOrientation::LandscapeLeft);
    Device::SetSystemLanguage("Russian");
    Device::Reset();
    EXPECT_EQ(Device::ScreenSize(), glm::vec2(1080, 1920));
    EXPECT_EQ(Device::Orientation(), DeviceOrientation::Portrait);
    EXPECT_EQ(Device::SystemLanguage(), "English");
}

TEST_F(CanvasTest, ImpossibleScreensAndSafeAreasAreRefused)
{
    // Has to exist before the calls whose errors it is to catch.
    LogCapture log;
    EXPECT_FALSE(Device::SetScreenSize(0, 1920));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Screen size 0 x 1920 is not positive"));
    EXPECT_EQ(Device::ScreenSize(), glm::vec2(1080, 1920));

    // A rectangle is x, y, width, height: 100 + 1900 = 2000 runs past the 1920 high screen. The
    // next one has no width. Both leave the old area in force.
    EXPECT_FALSE(Device::SetSafeArea({0, 100, 1080, 1900}));
    EXPECT_FALSE(Device::SetSafeArea({0, 0, 0, 100}));
    EXPECT_EQ(log.Count(Log::Level::Error, "does not fit the 1080 x 1920 screen"), 2);
    EXPECT_EQ(Device::SafeArea(), (Rect{0, 0, 1080, 1920}));

    // A new screen size drops an old notch.
    EXPECT_TRUE(Device::SetSafeArea({0, 80, 1080, 1800}));
    // The area set above, 80 + 1800 = 1880 high, would fit this taller screen too, yet it is
    // replaced by the whole screen.
    EXPECT_TRUE(Device::SetScreenSize(1080, 2340));
    EXPECT_EQ(Device::SafeArea(), (Rect{0, 0, 1080, 2340}));
}

TEST_F(CanvasTest, ARootCanvasCoversTheScreenInCanvasUnits)
{
    struct Case {
        const char* name;
        glm::ivec2 screen;
        CanvasScaler::ScaleMode mode;
        float match;
        float scale;
        glm::vec2 size;
    };
    // Match 0 takes the scale from the width over 1080, match 1 from the height over 1920, and the
    // size is the screen divided by that scale. The half-size phone gives 540 / 1080 = 0.5 and so
    // still measures 1080 x 1920 units. Matching the height of the tall phone gives 2340 / 1920,
    // about 1.22, which leaves about 886 units of width. The constant mode divides the screen by
    // its factor of 2.
    const Case cases[] = {
        {"reference phone", {1080, 1920}, CanvasScaler::ScaleMode::ScaleWithScreenSize, 0, 1, {1080, 1920}},
        {"half-size phone", {540, 960}, CanvasScaler::ScaleMode::ScaleWithScreenSize, 0, 0.5f, {1080, 1920}},
        {"tall phone, match width", {1080, 2340}, CanvasScaler::ScaleMode::ScaleWithScreenSize, 0, 1, {1080, 2340}},
        {"tall phone, match height", {1080, 2340}, CanvasScaler::ScaleMode::ScaleWithScreenSize, 1, 2340.0f / 1920.0f,
            {1080 * 1920.0f / 2340.0f, 1920}},
        {"constant pixel size", {1080, 1920}, CanvasScaler::ScaleMode::ConstantPixelSize, 0, 2, {540, 960}},
    };
    RectTransform* canvasRect = MakeCanvas();
    Canvas& canvas = *canvasRect->GetSceneObject().GetComponent<Canvas>();
    CanvasScaler& scaler = *canvasRect->GetSceneObject().AddComponent<CanvasScaler>();
    // Set once for all the cases; the scales expected above show that it counts only in the
    // constant mode.
    scaler.SetConstantScaleFactor(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device::SetScreenSize(c.screen.x, c.screen.y);
        scaler.SetMode(c.mode);
        scaler.SetMatchWidthOrHeight(c.match);
        engine.Step();
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvasRect->Size().x, c.size.x, 1e-2f);
        EXPECT_NEAR(canvasRect->Size().y, c.size.y, 1e-2f);
        // Whatever the scale, the canvas covers exactly the screen in pixels.
        ExpectRectNear(WorldRect(*canvasRect), {0, 0, static_cast<float>(c.screen.x), static_cast<float>(c.screen.y)}, 1e-2f);
    }
}

// A still screen leaves every transform under the canvas as it was, so followers of those
// transforms have nothing to sync; any change the fit depends on still refits on the next frame.
TEST_F(CanvasTest, ACanvasRefitsOnlyWhenWhatItFitsToChanges)
{
    RectTransform* canvasRect = MakeCanvas();
    CanvasScaler& scaler = *canvasRect->GetSceneObject().AddComponent<CanvasScaler>();
    RectTransform* child = RectTransform::Create("child", canvasRect);
    // Lets the first fit happen, so the still frames measured below start from a settled canvas.
    engine.Step();
    // Compares the child's change count before and after a frame in which nothing was altered. It
    // runs again after each refit, to show that the canvas settles after one frame and does not
    // keep writing.
    const auto stillFrameLeavesChild = [&] {
        const std::uint32_t before = child->GetTransform().ChangeCount();
        engine.Step();
        return child->GetTransform().ChangeCount() == before;
    };
    EXPECT_TRUE(stillFrameLeavesChild());

    Device::SetScreenSize(540, 960);
    engine.Step();
    ExpectRectNear(WorldRect(*canvasRect), {0, 0, 540, 960});
    EXPECT_TRUE(stillFrameLeavesChild());

    scaler.SetMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    engine.Step();
    // The constant factor was not set here, so it is 1 and the size in units equals the screen in
    // pixels.
    EXPECT_EQ(canvasRect->Size(), glm::vec2(540, 960));
    EXPECT_TRUE(stillFrameLeavesChild());

    // Moved or resized by hand, it snaps back to the screen on the next frame.
    canvasRect->GetTransform().SetPosition({10, 20, 0});
    canvasRect->SetSizeDelta({5, 5});
    engine.Step();
    ExpectRectNear(WorldRect(*canvasRect), {0, 0, 540, 960});
    EXPECT_TRUE(stillFrameLeavesChild());

    // So it does when a plain transform above it scales.
    SceneObject* holder = SceneObject::Create("holder");
    canvasRect->GetTransform().SetParent(&holder->GetTransform());
    // Settles the new parent first, so that the next refit is caused by the scale alone.
    engine.Step();
    holder->GetTransform().SetLocalScale({2, 2, 2});
    engine.Step();
    // The holder doubles whatever is below it, so the canvas has to make up for that scale to
    // still cover 540 x 960.
    ExpectRectNear(WorldRect(*canvasRect), {0, 0, 540, 960});
    EXPECT_TRUE(stillFrameLeavesChild());
}

TEST_F(CanvasTest, ASafeAreaRectangleLinesUpWithTheDevicesSafeArea)
{
    // A notch at the top and a home bar at the bottom, fitted by offsets in canvas units.
    Device::SetScreenSize(1080, 2340);
    Device::SetSafeArea({0, 80, 1080, 2180});
    RectTransform* canvasRect = MakeCanvas();
    CanvasScaler& scaler = *canvasRect->GetSceneObject().AddComponent<CanvasScaler>();
    scaler.SetMatchWidthOrHeight(1);
    // The scale factor read next is current only after this frame; the offsets below are divided
    // by it.
    engine.Step();
    const float scale = canvasRect->GetSceneObject().GetComponent<Canvas>()->ScaleFactor();

    RectTransform* safe = RectTransform::Create("safe", canvasRect);
    // Anchored to both corners of the canvas, the rectangle is the canvas shrunk by its two
    // offsets.
    safe->SetAnchors({0, 0}, {1, 1});
    const Rect area = Device::SafeArea();
    safe->SetOffsetMin(area.Min() / scale);
    // The far offset is measured back from the canvas's far corner, hence the minus. The area ends
    // at 80 + 2180 = 2260, which is 80 pixels short of 2340, or about 65.6 units at a scale of
    // 2340 / 1920.
    safe->SetOffsetMax(-(Device::ScreenSize() - area.Max()) / scale);

    EXPECT_NEAR(safe->OffsetMin().y, 80.0f / 2340.0f * 1920.0f, 1e-3f);
    EXPECT_NEAR(safe->OffsetMax().y, -(2340.0f - 2180.0f - 80.0f) / 2340.0f * 1920.0f, 1e-3f);
    ExpectRectNear(WorldRect(*safe), {0, 80, 1080, 2180}, 1e-2f);

    // Turned to landscape: the canvas follows on the next frame.
    Device::SetScreenSize(2340, 1080);
    // Only the canvas is compared after the turn, as the new screen size has also replaced the
    // safe area that the offsets were taken from.
    engine.Step();
    ExpectRectNear(WorldRect(*canvasRect), {0, 0, 2340, 1080}, 1e-2f);
}

TEST_F(CanvasTest, NestedCanvasesBelongToTheirRoot)
{
    RectTransform* root = MakeCanvas("root", 5);
    root->GetSceneObject().AddComponent<CanvasScaler>()->SetMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    root->GetSceneObject().GetComponent<CanvasScaler>()->SetConstantScaleFactor(2);
    RectTransform* panel = Child(root, "panel", {300, 200});
    auto* nested = panel->GetSceneObject().AddComponent<Canvas>();
    // Gives the nested canvas a frame in which it could wrongly fit itself to the screen.
    engine.Step();

    EXPECT_TRUE(root->GetSceneObject().GetComponent<Canvas>()->IsRootCanvas());
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(&nested->RootCanvas(), root->GetSceneObject().GetComponent<Canvas>());
    EXPECT_FLOAT_EQ(nested->ScaleFactor(), 2);
    // A nested canvas keeps the rectangle it was given.
    EXPECT_EQ(panel->Size(), glm::vec2(300, 200));
    // Centred on the 1080 x 1920 screen at scale 2, the panel is 600 x 400 pixels and starts at
    // (1080 - 600) / 2 = 240 and (1920 - 400) / 2 = 760.
    ExpectRectNear(WorldRect(*panel), {240, 760, 600, 400});
}

} // namespace
