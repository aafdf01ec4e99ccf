#include "UiTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using namespace engine::testing;

namespace {

// A 400 × 400 view on a column 1000 high, hanging from the view's top edge.
class ScrollRectTest : public UiTest {
protected:
    ScrollRectTest()
    {
        viewport->GetSceneObject().AddComponent<Image>();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll.SetContent(content);
        scroll.SetHorizontal(false);
    }

    RectTransform* canvas = MakeCanvas();
    RectTransform* viewport = Child(canvas, "scroll", {400, 400});
    ScrollRect& scroll = *viewport->GetSceneObject().AddComponent<ScrollRect>();
    RectTransform* content = RectTransform::Create("content", viewport);
};

TEST_F(ScrollRectTest, TheNormalizedPositionMovesTheContentBetweenItsEnds)
{
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
    struct Case {
        float position;
        float contentY; // anchored y of the content's top edge below the view's top
    };
    for (const Case c : {Case{0, 600}, Case{0.5f, 300}, Case{1, 0}, Case{0.25f, 450}, Case{-1, 600}, Case{3, 0}}) {
        scroll.SetVerticalNormalizedPosition(c.position);
        EXPECT_NEAR(content->AnchoredPosition().y, c.contentY, 1e-3f) << c.position;
    }
    scroll.SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.25f, 1e-5f);
    // The bottom of the content lies on the view's bottom at 0.
    scroll.SetNormalizedPosition({0.5f, 0});
    EXPECT_NEAR(WorldRect(*content).y, WorldRect(*viewport).y, 1e-3f);
    // Exactly as wide as the view: nothing to scroll sideways.
    EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0);
}

TEST_F(ScrollRectTest, AContentShorterThanTheViewStaysPut)
{
    content->SetSizeDelta({0, 300});
    for (const float position : {0.0f, 0.4f, 1.0f}) {
        scroll.SetVerticalNormalizedPosition(position);
        EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0) << position;
    }
}

TEST_F(ScrollRectTest, DraggingScrollsTheContentInsteadOfClickingWhatIsUnderIt)
{
    RectTransform* tile = Child(content, "tile", {200, 100});
    tile->SetAnchors({0.5f, 1}, {0.5f, 1});
    tile->SetAnchoredPosition({0, -100});
    tile->GetSceneObject().AddComponent<Image>();
    int clicks = 0;
    tile->GetSceneObject().AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    const glm::vec2 onTile = WorldRect(*tile).Center();

    PointerInput pointer;
    EXPECT_TRUE(pointer.Click(onTile));
    EXPECT_EQ(clicks, 1);

    // Up by 150 pixels: the content follows the finger, the tile is not clicked.
    pointer.Down(onTile);
    pointer.Move(onTile + glm::vec2(0, 5));
    EXPECT_FALSE(pointer.IsDragging());
    pointer.Move(onTile + glm::vec2(0, 150));
    EXPECT_TRUE(pointer.IsDragging());
    EXPECT_FALSE(pointer.Up(onTile + glm::vec2(0, 150)));
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(content->AnchoredPosition().y, 150, 1e-3f);

    // Not past the end.
    pointer.Down(onTile);
    pointer.Move(onTile + glm::vec2(0, 2000));
    pointer.Up(onTile + glm::vec2(0, 2000));
    EXPECT_NEAR(content->AnchoredPosition().y, 600, 1e-3f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-5f);
}

} // namespace
