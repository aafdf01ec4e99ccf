/*
 * Drives simulated touches against real buttons and the gesture events. Taps must press a widget
 * only when nothing lies over it, and a drag must spread over frames between finger down and
 * finger up. The fixture records clicks by widget name, so a press that lands on the wrong widget
 * shows up.
 */
#include "ScreenTouch.h"

#include "tests/engine/ui/UiTest.h"

#include "engine/input/Input.h"
#include "engine/input/TouchGestures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;

// Two 300 × 150 buttons side by side on a 1080 × 1920 screen, and a canvas on top of them that
// a test may lay over the right one.
class ScreenTouchTest : public UiTest {
protected:
    ScreenTouchTest()
    {
        left->SetAnchoredPosition({-200, 0});
        right->SetAnchoredPosition({200, 0});
        for (RectTransform* rect : {left, right, cover}) {
            rect->GetSceneObject().AddComponent<Image>();
            // `rect` is captured by value because the loop variable changes, while each button
            // must report its own name.
            rect->GetSceneObject().AddComponent<Button>()->OnClick().AddListener([this, rect] { clicks.push_back(rect->GetSceneObject().Name()); });
        }
        // The cover lies exactly over the right button and starts inactive, so the right one can
        // be tapped until a test turns the cover on.
        cover->SetAnchoredPosition({200, 0});
        cover->GetSceneObject().SetActive(false);
    }

    std::vector<std::string> clicks;
    RectTransform* canvas = MakeCanvas();
    RectTransform* left = Child(canvas, "left", {300, 150});
    RectTransform* right = Child(canvas, "right", {300, 150});
    RectTransform* cover = Child(MakeCanvas("top", 5), "cover", {300, 150});
    app::ScreenTouch touch{engine.Extension<Input>()};
};

TEST_F(ScreenTouchTest, ATapPressesOnlyTheWidgetThatIsOnTopUnderTheFinger)
{
    // The screen's centre is (540, 960), and the button's offset of 200 gives x = 740.
    EXPECT_EQ(app::ScreenTouch::CentreOf(*right), glm::vec2(740, 960));
    EXPECT_TRUE(touch.Tap(*left));
    EXPECT_TRUE(touch.Tap(*right));

    cover->GetSceneObject().SetActive(true);
    EXPECT_FALSE(touch.Tap(*right)) << "covered";
    EXPECT_TRUE(touch.Tap(*left));
    EXPECT_THAT(clicks, ElementsAre("left", "right", "left")) << "the cover is never pressed in the right one's place";
}

TEST_F(ScreenTouchTest, ADragGoesDownMovesAFrameAtATimeAndLiftsAtTheEnd)
{
    std::vector<std::string> seen;
    // Makes a handler that notes the frame, the event and the position. It refers to the local
    // `seen`, which is why both connections are removed before the test ends.
    const auto record = [&](const char* what) {
        return [&seen, what, this](const Finger& finger) {
            seen.push_back(fmt::format("{} {} {:.0f},{:.0f}", engine.Time().FrameCount(), what, finger.ScreenPosition.x, finger.ScreenPosition.y));
        };
    };
    TouchGestures& gestures = TouchGestures::Current();
    Connection down = gestures.OnFingerDown.Connect(record("down"));
    Connection up = gestures.OnFingerUp.Connect(record("up"));
    touch.StartDrag({100, 100}, {160, 40});
    while (touch.IsDragging()) {
        engine.Step();
        touch.Step();
    }
    // The lift is made by the last touch step, so one more engine step is needed for the gestures
    // to report it.
    engine.Step();
    const int moves = app::ScreenTouch::DragMoves;
    // The finger is seen down on frame 1, the moves take DragMoves frames, and the lift is seen on
    // the frame after them, hence moves + 2.
    EXPECT_THAT(seen, ElementsAre("1 down 100,100", fmt::format("{} up 160,40", moves + 2)));
    gestures.OnFingerDown.Remove(down);
    gestures.OnFingerUp.Remove(up);
}

} // namespace
