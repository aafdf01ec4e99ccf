/*
 * Drives a Slider through its setters and through simulated pointer input, and checks its value,
 * its notifications and the layout of its fill. The fixture hangs one 400 by 40 slider on a root
 * canvas and collects the notified values in a vector, so a test can compare a whole history at
 * once. Expected rectangles and pointer positions share one space, in which the slider spans y 940
 * to 980.
 */
#include "UiTest.h"

#include "engine/ui/PointerInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;

namespace {

class SliderTest : public UiTest {
protected:
    SliderTest() { slider.OnValueChanged().AddListener([this](float value) { values.push_back(value); }); }

    std::vector<float> values;
    RectTransform* canvas = MakeCanvas();
    RectTransform* sliderRect = Child(canvas, "slider", {400, 40});
    Slider& slider = *sliderRect->GetSceneObject().AddComponent<Slider>();
};

TEST_F(SliderTest, TheValueStaysInItsRange)
{
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // The cases share one slider, so each row sets both bounds and the rounding again. With whole
    // numbers 3.6 becomes 4, while 12.2 still ends at the maximum of 10.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f},
        {0, 1, false, 1.5f, 1},
        {0, 1, false, -2, 0},
        {0, 10, true, 3.6f, 4},
        {0, 10, true, 12.2f, 10},
        {-5, 5, false, -7, -5},
    };
    for (const Case& c : cases) {
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.expected) << c.set << " in " << c.min << ".." << c.max;
    }
}

TEST_F(SliderTest, ListenersHearChangesOnly)
{
    slider.SetMaxValue(10);
    slider.SetValue(4);
    slider.SetValue(4);
    slider.SetValue(40); // clamped to 10
    slider.SetValue(12); // still 10
    // Leaves 2 behind unheard, so that lowering the maximum to 1 is a real change and adds the
    // last entry.
    slider.SetValueWithoutNotify(2);
    // Narrowing the range moves the value, and says so.
    slider.SetMaxValue(1);
    EXPECT_THAT(values, ElementsAre(4, 10, 1));
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1);
}

TEST_F(SliderTest, TheFillCoversTheShareUpToTheValue)
{
    RectTransform* fill = Child(sliderRect, "fill", {0, 0});
    fill->SetAnchors({0, 0}, {1, 1});
    slider.SetFillRect(fill);
    slider.SetMaxValue(4);
    // One of four is a quarter: the right anchor goes to 0.25 and, with no size delta, the fill is
    // 0.25 * 400 = 100 wide.
    slider.SetValue(1);
    EXPECT_EQ(fill->AnchorMax(), glm::vec2(0.25f, 1));
    ExpectRectNear(WorldRect(*fill), {340, 940, 100, 40});

    slider.SetDirection(Slider::Direction::RightToLeft);
    EXPECT_EQ(fill->AnchorMin(), glm::vec2(0.75f, 0));
    EXPECT_EQ(fill->AnchorMax(), glm::vec2(1, 1));
}

TEST_F(SliderTest, DraggingAcrossTheSliderSetsTheValue)
{
    // Nothing draws the slider but its track.
    sliderRect->GetSceneObject().AddComponent<Image>();
    slider.SetMaxValue(100);
    PointerInput pointer;
    pointer.Down({400, 960});
    // (500 - 340) / 400 = 0.4 of the track, hence 40 of 100.
    pointer.Move({500, 960});
    // The track runs from x 340 to 740.
    EXPECT_NEAR(slider.Value(), 40, 1e-3f);
    pointer.Move({900, 960});
    EXPECT_FLOAT_EQ(slider.Value(), 100);
    pointer.Up({900, 960});

    slider.SetInteractable(false);
    // If these were heard, the value would drop to 40 and then to 0.
    pointer.Down({500, 960});
    pointer.Move({340, 960});
    EXPECT_FLOAT_EQ(slider.Value(), 100);
}

} // namespace
