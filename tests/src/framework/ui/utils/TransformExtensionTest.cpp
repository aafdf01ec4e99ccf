/*
 * Checks the helpers that fill a grid with copies of its first child and attach children to a
 * transform. The tests build small grids in which child 0 serves as the cell template, call the
 * helper and compare the children's own active flags or placement. The edge cases are a grid
 * without a template, a count of zero, and a null or destroyed object to add.
 */
#include "framework/ui/utils/TransformExtension.h"

#include "engine/EngineComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orvex::Core::Utils;

namespace {

class TransformExtensionTest : public ::testing::Test {
protected:
    void SetUp() override { engine::RegisterEngineComponents(); }

    // A grid whose child 0 is the cell template, active so that switching it off shows; the other
    // children start alternately off and on.
    engine::RectTransform* Grid(int children)
    {
        engine::RectTransform* grid = engine::RectTransform::Create("Grid");
        for (int i = 0; i < children; ++i) {
            engine::RectTransform* child = engine::RectTransform::Create("Cell", grid);
            child->GetSceneObject().AddComponent<engine::Text>()->SetText("cell");
            // Six children start as "+-+-+-", so a call has cells to switch on as well as cells to
            // switch off.
            child->GetSceneObject().SetActive(i == 0 || i % 2 == 0);
        }
        return grid;
    }
    static std::string ActiveFlags(const engine::Transform& grid)
    {
        std::string flags;
        // Reads each child's own flag in child order, so the first character is the template and
        // the string's length is the child count.
        for (const auto& child : grid.GetSceneObject().Children()) flags += child->ActiveSelf() ? '+' : '-';
        return flags;
    }

    engine::Engine engine;
};

TEST_F(TransformExtensionTest, SetChildrenCountShowsExactlyThatManyCellsAfterTheTemplate)
{
    struct Case {
        const char* name;
        int children;
        int cells;
        std::string after;
    };
    // With six children and two cells, "+-+-+-" becomes "-++---": the template goes off, child 1
    // comes on, child 2 stays on, child 4 goes off, and none is removed. With three children and
    // four cells, two copies are added, making five children. An empty grid has no template to
    // copy and stays empty.
    const std::vector<Case> cases = {
        {"one template, three cells", 1, 3, "-+++"},
        {"six children, two cells", 6, 2, "-++---"},
        {"grows past the cells it has", 3, 4, "-++++"},
        {"no cells", 3, 0, "---"},
        {"no children", 0, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform& grid = Grid(c.children)->GetTransform();
        TransformExtension::SetChildrenCount(grid, c.cells);
        EXPECT_EQ(ActiveFlags(grid), c.after);
    }
}

TEST_F(TransformExtensionTest, NewCellsAreCopiesOfTheTemplateWithItsLocalPlacement)
{
    engine::Transform& grid = Grid(1)->GetTransform();
    engine::Transform& cell = *grid.GetChild(0);
    // Position, scale and rotation are all set to unusual values before the copies are made, so a
    // copy left at its defaults would fail the comparison.
    cell.GetSceneObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({10, -5});
    cell.SetLocalScale({1.5f, 1.5f, 1.0f});
    cell.SetLocalEulerAngles({0, 0, 30});

    TransformExtension::SetChildrenCount(grid, 3);
    // Three cells plus the template, which keeps its place as child 0 and is not counted as a
    // cell.
    ASSERT_EQ(grid.ChildCount(), 4);
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        const engine::Transform& copy = *grid.GetChild(i);
        EXPECT_EQ(copy.LocalPosition(), cell.LocalPosition());
        EXPECT_EQ(copy.LocalScale(), cell.LocalScale());
        EXPECT_NEAR(copy.LocalEulerAngles().z, 30.0f, 1e-3f);
        EXPECT_EQ(copy.GetSceneObject().GetComponent<engine::Text>()->GetText(), "cell");
    }
}

TEST_F(TransformExtensionTest, AddChildOfNoneOrADestroyedObjectGivesNone)
{
    engine::Transform& grid = Grid(0)->GetTransform();
    EXPECT_EQ(TransformExtension::AddChild(grid, nullptr), nullptr);
    engine::SceneObject* gone = engine::SceneObject::Create("Gone");
    // The reference is taken while the object is alive and passed after its destruction, so this
    // covers a dead reference and not just a null one.
    const engine::Ref<engine::SceneObject> watched(gone);
    engine.DestroyImmediate(*gone);
    EXPECT_EQ(TransformExtension::AddChild(grid, watched), nullptr);
    // Neither call may leave an empty child behind in the grid.
    EXPECT_EQ(grid.ChildCount(), 0);
}

} // namespace
