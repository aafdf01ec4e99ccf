/*
 * Builds small trees of rectangles, runs the layout over them and compares the resulting boxes
 * with sizes worked out by hand. Sizes travel upwards: texts and layout elements say what they
 * prefer, and a group reports its children's needs plus padding and spacing to its own parent.
 * Room then travels down, each group dividing what it was given among its children. Many tests
 * force the rebuild at once; others leave it to Engine::Step or RebuildMarked, which work through
 * the layouts marked until then. Boxes are measured from the parent's top left corner, with y
 * growing downwards.
 */
#include "UiTest.h"

#include "engine/log/LogCapture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::testing;

namespace {

class LayoutTest : public UiTest {
protected:
    // Makes a child whose wishes come from a LayoutElement alone. The starting size of 13 × 17
    // matches no expected box, so a child the layout has left alone can be told from one it has
    // sized. A flexible size of -1 claims no share of spare room.
    static RectTransform* Element(RectTransform* parent, const std::string& name, glm::vec2 preferred, glm::vec2 flexible = {-1, -1})
    {
        RectTransform* rect = Child(parent, name, {13, 17});
        auto* element = rect->GetSceneObject().AddComponent<LayoutElement>();
        element->SetPreferredSize(Axis::Horizontal, preferred.x);
        element->SetPreferredSize(Axis::Vertical, preferred.y);
        element->SetFlexibleSize(Axis::Horizontal, flexible.x);
        element->SetFlexibleSize(Axis::Vertical, flexible.y);
        return rect;
    }
};

TEST_F(LayoutTest, AVerticalGroupStacksChildrenInsideItsPaddingWithSpacing)
{
    RectTransform* group = Child(nullptr, "column", {300, 500});
    auto* layout = group->GetSceneObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: children get 300 - 10 - 20 = 270 units of width and
    // start 30 below the top.
    layout->SetPadding({10, 20, 30, 40});
    layout->SetSpacing(5);
    // Expansion stays on across the column, which is why the children become 270 wide though they
    // prefer 100, while along it they keep their preferred heights.
    layout->SetChildForceExpand(Axis::Vertical, false);
    RectTransform* first = Element(group, "first", {100, 50});
    RectTransform* second = Element(group, "second", {100, 100});
    RectTransform* hidden = Element(group, "hidden", {100, 100});
    // Neither this child nor the loose one may take up room or a spacing: the third child must
    // follow the second directly, at 85 + 100 + 5 = 190.
    hidden->GetSceneObject().SetActive(false);
    RectTransform* loose = Element(group, "loose", {100, 100});
    loose->GetSceneObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    RectTransform* third = Element(group, "third", {100, 20});
    // Set before the rebuild, so that the checks below can show that an ignored child keeps both
    // its place and its size.
    loose->SetAnchoredPosition({7, 7});

    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);

    ExpectRectNear(BoxFromTopLeft(*first), {10, 30, 270, 50});
    ExpectRectNear(BoxFromTopLeft(*second), {10, 85, 270, 100});
    ExpectRectNear(BoxFromTopLeft(*third), {10, 190, 270, 20});
    EXPECT_EQ(loose->AnchoredPosition(), glm::vec2(7, 7));
    EXPECT_EQ(loose->SizeDelta(), glm::vec2(13, 17));
    // What the column asks of its own parent: content plus padding.
    EXPECT_FLOAT_EQ(layout->PreferredSize(Axis::Vertical), 30 + 50 + 5 + 100 + 5 + 20 + 40);
    // Across the stacking direction the widest child counts, not the sum of the children.
    EXPECT_FLOAT_EQ(layout->PreferredSize(Axis::Horizontal), 10 + 100 + 20);
}

TEST_F(LayoutTest, AHorizontalGroupSharesTheRoomLeftByFlexibleSize)
{
    RectTransform* group = Child(nullptr, "row", {400, 100});
    auto* layout = group->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    layout->SetPadding({10, 10, 0, 0});
    layout->SetSpacing(10);
    layout->SetChildForceExpand(Axis::Horizontal, false);
    // The group places the children vertically but leaves their heights alone, so the 40 set below
    // survives and is centred: (100 - 40) / 2 = 30.
    layout->SetControlChildSize(Axis::Vertical, false);
    layout->SetChildAlignment(Alignment::MiddleLeft);
    RectTransform* a = Element(group, "a", {50, 0});
    RectTransform* b = Element(group, "b", {70, 0});
    // The only child with a flexible size, so it takes all the spare width: 400 - 20 padding - 20
    // spacing - 50 - 70 = 240.
    RectTransform* rest = Element(group, "rest", {0, 0}, {1, -1});
    for (RectTransform* child : {a, b, rest}) child->SetSizeDelta({child->SizeDelta().x, 40});

    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);

    ExpectRectNear(BoxFromTopLeft(*a), {10, 30, 50, 40});
    ExpectRectNear(BoxFromTopLeft(*b), {70, 30, 70, 40});
    ExpectRectNear(BoxFromTopLeft(*rest), {150, 30, 240, 40});

    // Too narrow for the preferred sizes: each child gets the same share of its way from min to preferred.
    group->SetSizeDelta({20 + 20 + 60, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    EXPECT_NEAR(a->Size().x, 25, 1e-3f);
    EXPECT_NEAR(b->Size().x, 35, 1e-3f);
}

TEST_F(LayoutTest, ChildrenKeepingTheirSizesAreAlignedAsABlock)
{
    RectTransform* group = Child(nullptr, "row", {400, 100});
    auto* layout = group->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(10);
    // With control and expansion off on both axes the group only moves its children, so their own
    // sizes of 50 × 20 and 70 × 40 have to come through unchanged.
    layout->SetControlChildSize(Axis::Horizontal, false);
    layout->SetControlChildSize(Axis::Vertical, false);
    layout->SetChildForceExpand(Axis::Horizontal, false);
    layout->SetChildForceExpand(Axis::Vertical, false);
    layout->SetChildAlignment(Alignment::LowerCenter);
    RectTransform* a = Child(group, "a", {50, 20});
    RectTransform* b = Child(group, "b", {70, 40});

    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);

    // Along the row the children move as one block of 50 + 10 + 70 = 130, starting at (400 - 130)
    // / 2 = 135. Across it each is aligned by itself: the lower edges meet at 100, so the tops lie
    // at 80 and 60.
    ExpectRectNear(BoxFromTopLeft(*a), {135, 80, 50, 20});
    ExpectRectNear(BoxFromTopLeft(*b), {195, 60, 70, 40});
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopLeftByItsConstraint)
{
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        int count;
        int columns;
    };
    const Case cases[] = {
        {"as many columns as fit", GridLayoutGroup::Constraint::Flexible, 0, 3},
        {"fixed columns", GridLayoutGroup::Constraint::FixedColumnCount, 2, 2},
        {"one fixed row", GridLayoutGroup::Constraint::FixedRowCount, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* group = Child(nullptr, "grid", {340, 400});
        auto* grid = group->GetSceneObject().AddComponent<GridLayoutGroup>();
        grid->SetPadding({10, 0, 20, 0});
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 5});
        grid->SetConstraint(c.constraint);
        // The flexible case has no count to set; its columns follow from the width.
        if (c.count > 0) grid->SetConstraintCount(c.count);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 5; ++i) cells.push_back(Child(group, "cell", {1, 1}));

        LayoutRebuilder::ForceRebuildLayoutImmediate(*group);

        for (int i = 0; i < 5; ++i) {
            const float column = static_cast<float>(i % c.columns);
            const float row = static_cast<float>(i / c.columns);
            // A step is a cell plus its spacing, 110 across and 55 down. With three columns, cell
            // 4 lands in column 1 of row 1, at 120, 75.
            ExpectRectNear(BoxFromTopLeft(*cells[static_cast<std::size_t>(i)]), {10 + 110 * column, 20 + 55 * row, 100, 50});
        }
        // Rounds up, so a partly filled last row counts: five cells in three columns make two
        // rows.
        const int rows = (5 + c.columns - 1) / c.columns;
        // There is no spacing after the last row, hence the 5 taken off: two rows need 20 + 110 -
        // 5 = 125.
        EXPECT_FLOAT_EQ(grid->PreferredSize(Axis::Vertical), 20 + 55.0f * static_cast<float>(rows) - 5);
        // Removes the grid at once, so that the next case starts without it.
        Engine::Current().DestroyImmediate(group->GetSceneObject());
    }
}

TEST_F(LayoutTest, AGridCentresItsBlockOfCells)
{
    RectTransform* group = Child(nullptr, "grid", {400, 400});
    auto* grid = group->GetSceneObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // More columns are allowed than there are cells. The block is centred by the two columns in
    // use, from (400 - 200) / 2 = 100; counting the empty third one would start it at 50.
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(Alignment::MiddleCenter);
    RectTransform* first = Child(group, "first", {1, 1});
    RectTransform* second = Child(group, "second", {1, 1});

    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);

    // Two cells make a block of two columns and one row.
    ExpectRectNear(BoxFromTopLeft(*first), {100, 150, 100, 100});
    ExpectRectNear(BoxFromTopLeft(*second), {200, 150, 100, 100});
}

TEST_F(LayoutTest, NestedGroupsPassTheirSizesUpAndTheirRoomDown)
{
    RectTransform* column = Child(nullptr, "column", {300, 600});
    auto* outer = column->GetSceneObject().AddComponent<VerticalLayoutGroup>();
    outer->SetSpacing(10);
    outer->SetChildForceExpand(Axis::Vertical, false);
    std::vector<RectTransform*> rows;
    for (const float height : {30.0f, 60.0f}) {
        RectTransform* row = Child(column, "row", {1, 1});
        auto* inner = row->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
        // Lets the right cell stay half as high as its row instead of being stretched to the row's
        // full height.
        inner->SetChildForceExpand(Axis::Vertical, false);
        Element(row, "left", {50, height});
        Element(row, "right", {50, height / 2});
        rows.push_back(row);
    }

    LayoutRebuilder::ForceRebuildLayoutImmediate(*column);

    // A row's height comes from its taller cell, so the rows are 30 and 60 high and the second
    // starts at 30 + 10 = 40. This works only if the inner groups are measured before the outer
    // one places them.
    ExpectRectNear(BoxFromTopLeft(*rows[0]), {0, 0, 300, 30});
    ExpectRectNear(BoxFromTopLeft(*rows[1]), {0, 40, 300, 60});
    // The rows expand their two cells across the width the column gave them.
    const auto& cells = rows[1]->GetSceneObject().Children();
    // Both cells prefer 50 of the 300 units; the spare 200 is split evenly, which makes each 150
    // wide.
    ExpectRectNear(BoxFromTopLeft(*cells[0]->GetComponent<RectTransform>()), {0, 0, 150, 60});
    ExpectRectNear(BoxFromTopLeft(*cells[1]->GetComponent<RectTransform>()), {150, 0, 150, 30});
}

TEST_F(LayoutTest, ALayoutElementOverridesWhatTheContentWouldSay)
{
    RectTransform* rect = Child(nullptr, "label", {10, 10});
    Text& text = *rect->GetSceneObject().AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText("abcd");
    // Four glyphs of half a font size each: 4 × 10 = 40.
    EXPECT_FLOAT_EQ(LayoutUtility::PreferredSize(*rect, Axis::Horizontal), 40);

    auto* element = rect->GetSceneObject().AddComponent<LayoutElement>();
    element->SetPreferredSize(Axis::Horizontal, 15);
    // The element sets no preferred height, so the text's own 1.2 × 20 = 24 would stand if the
    // minimum did not lift it.
    element->SetMinSize(Axis::Vertical, 90);
    EXPECT_FLOAT_EQ(LayoutUtility::PreferredSize(*rect, Axis::Horizontal), 15);
    // The preferred size never falls below the minimum.
    EXPECT_FLOAT_EQ(LayoutUtility::PreferredSize(*rect, Axis::Vertical), 90);
    // A disabled element has no say.
    element->SetEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::PreferredSize(*rect, Axis::Horizontal), 40);
}

// The coin counter: a row of a number and an icon that grows with the number.
class CoinCounterTest : public LayoutTest {
protected:
    // Runs after the members below are built, so the label already sits in the counter and the
    // icon becomes the second child. The fitter works on the width only; the height of 80 has to
    // stay.
    CoinCounterTest()
    {
        auto* layout = counter->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
        layout->SetPadding({10, 10, 5, 5});
        layout->SetSpacing(4);
        auto* fitter = counter->GetSceneObject().AddComponent<ContentSizeFitter>();
        fitter->SetFit(Axis::Horizontal, ContentSizeFitter::FitMode::PreferredSize);
        label.SetFontSize(40);
        label.SetText("12");
        Element(counter, "icon", {60, 60});
    }

    // The order of these members matters: each is created under the one before it, and members are
    // initialised in the order they are declared.
    RectTransform* canvas = MakeCanvas();
    RectTransform* counter = Child(canvas, "counter", {1, 80});
    Text& label = *Child(counter, "label", {1, 1})->GetSceneObject().AddComponent<Text>();
};

TEST_F(CoinCounterTest, AFitterSizesTheRowToItsContentAtOnceWhenForced)
{
    LayoutRebuilder::ForceRebuildLayoutImmediate(*counter);
    // "12" at font size 40 is 40 wide; the width of 1 given at creation has to be replaced by the
    // fitted 124.
    EXPECT_FLOAT_EQ(counter->Size().x, 10 + 40 + 4 + 60 + 10);
    EXPECT_FLOAT_EQ(counter->Size().y, 80);

    label.SetText("12345");
    LayoutRebuilder::ForceRebuildLayoutImmediate(*counter);
    EXPECT_FLOAT_EQ(counter->Size().x, 10 + 100 + 4 + 60 + 10);
}

TEST_F(CoinCounterTest, MarkedLayoutsAreRebuiltInTheLatePhaseOfTheFrame)
{
    engine.Step();
    EXPECT_FLOAT_EQ(counter->Size().x, 124);

    label.SetText("1234");
    // A new text only marks the layout. The old width holds until the next step, which then allows
    // for four glyphs of 20: 10 + 80 + 4 + 60 + 10 = 164.
    EXPECT_FLOAT_EQ(counter->Size().x, 124);
    engine.Step();
    EXPECT_FLOAT_EQ(counter->Size().x, 164);

    // A child added to the row is noticed without anyone marking the layout.
    Element(counter, "badge", {30, 30});
    engine.Step();
    EXPECT_FLOAT_EQ(counter->Size().x, 164 + 4 + 30);

    // Switched off, it leaves its place again.
    counter->GetSceneObject().Children().back()->SetActive(false);
    engine.Step();
    EXPECT_FLOAT_EQ(counter->Size().x, 164);
}

TEST_F(LayoutTest, ALayoutThatNeverSettlesIsGivenUpWithAWarning)
{
    // A controller that resizes itself on every pass.
    class Restless : public Behaviour, public ILayoutController {
    public:
        // Leaves the rectangle one unit larger along the axis than it found it, so no rebuild can
        // end with the size it began with.
        void SetLayout(Axis axis) override
        {
            RectTransform& rect = *GetComponent<RectTransform>();
            rect.SetSizeWithCurrentAnchors(axis, rect.Size()[AxisIndex(axis)] + 1);
        }
        bool ControlsOwnSize() const override { return true; }
    };
    RectTransform* rect = Child(nullptr, "restless", {10, 10});
    rect->GetSceneObject().AddComponent<Restless>();
    // Has to be in place before RebuildMarked runs, as the warning is logged during that call.
    LogCapture log;

    LayoutRebuilder::MarkLayoutForRebuild(*rect);
    LayoutRebuilder::RebuildMarked();

    EXPECT_TRUE(log.Contains(Log::Level::Warning, "Layout under 'restless' still changes after 8 rebuilds"));
    // The queue is clear again.
    log.Clear();
    LayoutRebuilder::RebuildMarked();
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
