/*
 * Checks how anchors, pivot, size delta and anchored position together give a rectangle, both in
 * its own units and in the world. Anchors are fractions of the parent's rectangle, the size delta
 * is added to the span between them, and the anchored position leads from the anchors to the
 * pivot. The tests then change the parent, its pivot or its scale, or move the transform directly,
 * and expect these values and the world corners to stay in step. A rectangle without a parent is
 * centred on the world origin as long as its pivot is in the middle.
 */
#include "UiTest.h"

#include "engine/ui/CanvasScaler.h"

using namespace engine;
using namespace engine::testing;

namespace {

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectAndWorldCornersUnderAScaledCanvas)
{
    // Authored for 1080 × 1920 on a 540 × 960 screen: half a pixel per canvas unit.
    Device::SetScreenSize(540, 960);
    RectTransform* canvas = MakeCanvas();
    canvas->GetSceneObject().AddComponent<CanvasScaler>();
    // Fits and scales the canvas directly, since this test never steps the engine.
    canvas->GetSceneObject().GetComponent<Canvas>()->FitToScreen();
    ExpectRectNear(canvas->GetRect(), {-540, -960, 1080, 1920});
    ExpectRectNear(WorldRect(*canvas), {0, 0, 540, 960});

    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        // Measured from the pivot: with the pivot in the middle, a 200 × 100 rectangle starts at
        // -100, -50.
        Rect rect;  // local, canvas units
        Rect world; // screen pixels
    };
    // World boxes are canvas units halved. For the upper-right corner the pivot lies at (1080 -
    // 40, 1920 - 20), on screen 520, 950; taking off the 100 × 50 size gives 420, 900. With
    // margins, the anchors span 1080 × 1920 and the negative size delta leaves 1000 × 1800.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {-100, -50, 200, 100}, {220, 455, 100, 50}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {100, 200}, {0, 0, 200, 100}, {50, 100, 100, 50}},
        {"upper-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-40, -20}, {-200, -100, 200, 100},
            {420, 900, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-80, -120}, {0, 0}, {-500, -900, 1000, 1800},
            {20, 30, 500, 900}},
        {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 300}, {0, 0}, {-540, -300, 1080, 300},
            {0, 810, 540, 150}},
        {"pivot off centre moves the rect, not the anchor point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {200, 100},
            {0, 0}, {0, -100, 200, 100}, {270, 430, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = RectTransform::Create(c.name, canvas);
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchoredPosition);
        ExpectRectNear(rect->GetRect(), c.rect);
        ExpectRectNear(WorldRect(*rect), c.world);
        // Reads the anchored position back, as the anchors and pivot set earlier must not have
        // shifted it.
        EXPECT_NEAR(rect->AnchoredPosition().x, c.anchoredPosition.x, 1e-3f);
        EXPECT_NEAR(rect->AnchoredPosition().y, c.anchoredPosition.y, 1e-3f);
    }
}

TEST_F(RectTransformTest, OffsetsMoveTheCornersRelativeToTheAnchors)
{
    RectTransform* parent = Child(nullptr, "parent", {400, 200});
    RectTransform* rect = RectTransform::Create("inset", parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});

    EXPECT_EQ(rect->OffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(rect->OffsetMax(), glm::vec2(-30, -40));
    // The size delta is the upper offset minus the lower: -30 - 10 = -40 and -40 - 20 = -60.
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(-40, -60));
    // The parent runs from -200, -100 to 200, 100, so the offsets put the corners at -190, -80 and
    // 170, 60.
    ExpectRectNear(WorldRect(*rect), {-190, -80, 360, 140});

    // A size along one axis through the current anchors: only that axis's size delta changes.
    rect->SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
    // The anchors span 400 units of width, so a width of 100 needs a delta of 100 - 400 = -300.
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(-300, -60));
    EXPECT_FLOAT_EQ(rect->Size().x, 100);
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPlacesWhenTheParentChanges)
{
    RectTransform* parent = Child(nullptr, "parent", {400, 200});
    RectTransform* corner = Child(parent, "corner", {50, 50});
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({-10, -10});
    RectTransform* fill = RectTransform::Create("fill", parent);
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({-20, -20});
    // A grandchild of the resized parent: its place depends on the size that fill takes over, so
    // the change has to reach down two levels.
    RectTransform* fillCentre = Child(fill, "fill centre", {10, 10});
    RectTransform* fillEdge = Child(fill, "fill edge", {10, 10});
    fillEdge->SetAnchors({0, 0.5f}, {0, 0.5f});
    fillEdge->SetAnchoredPosition({5, 0});

    parent->SetSizeDelta({600, 300});
    // Puts the parent's lower left corner on the origin, so it now covers 0, 0 to 600, 300.
    parent->SetPivot({0, 0});

    // The pivot hangs 10 inside the new upper right corner, at 590, 290; taking off the size of 50
    // gives 540, 240.
    ExpectRectNear(WorldRect(*corner), {540, 240, 50, 50});
    ExpectRectNear(WorldRect(*fill), {10, 10, 580, 280});
    ExpectRectNear(WorldRect(*fillCentre), {295, 145, 10, 10});
    ExpectRectNear(WorldRect(*fillEdge), {10, 145, 10, 10});
    EXPECT_EQ(fillEdge->AnchoredPosition(), glm::vec2(5, 0));
}

TEST_F(RectTransformTest, AReparentedPanelTakesItsNewParentsSizeAndItsChildrenFollow)
{
    // A full-screen panel as a template leaves it: stretched, so of no size at the scene's root.
    RectTransform* panel = RectTransform::Create("panel");
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    panel->SetAnchoredPosition({0, 0});
    RectTransform* close = Child(panel, "close", {80, 80});
    close->SetAnchors({1, 1}, {1, 1});
    close->SetPivot({1, 1});
    close->SetAnchoredPosition({-20, -20});
    RectTransform* canvas = MakeCanvas();

    // With false the anchored values are kept instead of the place in the world, so the stretched
    // anchors take on the canvas's full size.
    panel->SetParent(canvas, false);

    ExpectRectNear(WorldRect(*panel), {0, 0, 1080, 1920});
    ExpectRectNear(WorldRect(*close), {980, 1820, 80, 80});
    EXPECT_EQ(close->AnchoredPosition(), glm::vec2(-20, -20));

    // Keeping its place on the screen instead: the anchored position is worked out anew.
    RectTransform* holder = Child(canvas, "holder", {200, 200});
    holder->SetAnchoredPosition({300, 0});
    // The upper right corner of holder is at 940, 1060 and the pivot of close at 1060, 1900, so
    // staying in place takes an anchored position of 120, 840.
    close->SetParent(holder);
    ExpectRectNear(WorldRect(*close), {980, 1820, 80, 80});
    EXPECT_EQ(close->GetTransform().Parent(), &holder->GetTransform());
}

TEST_F(RectTransformTest, TheTransformHoldsThePosition)
{
    RectTransform* parent = Child(nullptr, "parent", {400, 200});
    RectTransform* rect = Child(parent, "moved", {20, 20});
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition({30, 40});
    // The local position counts from the parent's pivot in its middle, where the lower left anchor
    // is -200, -100; adding 30, 40 gives -170, -60.
    EXPECT_EQ(rect->GetTransform().LocalPosition(), glm::vec3(-170, -60, 0));

    // A tween moving the transform moves the rectangle; depth stays the transform's own.
    rect->GetTransform().SetLocalPosition({-100, 0, 7});
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(100, 100));
    rect->SetAnchoredPosition({0, 0});
    EXPECT_EQ(rect->GetTransform().LocalPosition(), glm::vec3(-200, -100, 7));

    // Scale counts in the world corners.
    parent->GetTransform().SetLocalScale({2, 2, 1});
    // The pivot lands at -400, -200 and the size doubles to 40, so the corner lies 20 further out
    // on both axes.
    ExpectRectNear(WorldRect(*rect), {-420, -220, 40, 40});
}

} // namespace
