/*
 * Checks small interface helpers against real scene objects: the curve layout, the list of active
 * children, pivot and anchor changes, text subscriptions and the alpha tween. The layout tests
 * build a group with CurveGroup, run UpdateLayout by hand and read the places back through
 * Fraction, so they don't depend on the group's size. The fixture's engine has to be alive for all
 * of this, and the tween test also steps it frame by frame.
 */
#include "framework/ui/utils/CanvasGroupTween.h"
#include "framework/ui/utils/RectTransformExt.h"
#include "framework/ui/utils/TransformExtension.h"
#include "framework/ui/utils/UICurveLayoutGroup.h"
#include "framework/ui/utils/UiComponentExtensions.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace Orvex::Core;

namespace {

class LayoutHelpersTest : public ::testing::Test {
protected:
    // A 100 x 50 group centred on its pivot, with `count` children.
    UI::UICurveLayoutGroup* CurveGroup(engine::AnimationCurve curve, int count)
    {
        group = engine::RectTransform::Create("Group");
        group->SetSizeDelta({100.0f, 50.0f});
        // Children are appended to the list and not replaced, so a test that builds a second group
        // has to clear the list first.
        for (int i = 0; i < count; ++i) children.push_back(engine::RectTransform::Create("Child", group));
        auto* layout = group->GetSceneObject().AddComponent<UI::UICurveLayoutGroup>();
        layout->SetCurve(std::move(curve));
        return layout;
    }
    // A child's place as fractions of the group's rectangle.
    glm::vec2 Fraction(const engine::RectTransform& child) const
    {
        // Subtracting the rectangle's corner moves the origin from the pivot to the corner. In the
        // 100 x 50 group a child at (0, 0) therefore comes out as (0.5, 0.5).
        const engine::Rect rect = group->GetRect();
        const glm::vec2 position = child.AnchoredPosition();
        return {(position.x - rect.x) / rect.width, (position.y - rect.y) / rect.height};
    }

    engine::Engine engine;
    engine::RectTransform* group = nullptr;
    std::vector<engine::RectTransform*> children;
};

TEST_F(LayoutHelpersTest, AFlatCurveSpreadsThreeChildrenOverTheSampledLengthAtHalfHeight)
{
    CurveGroup(engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 0.5f), 3)->UpdateLayout();
    // The last child stands at 0.98 and not at 1, because the spacing comes from the sampled
    // length, and the middle child stands at half of that.
    const float expected[] = {0.0f, 0.49f, 0.98f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Fraction(*children[i]).x, expected[i], 1e-4f) << i;
        EXPECT_NEAR(Fraction(*children[i]).y, 0.5f, 1e-4f) << i;
    }
}

TEST_F(LayoutHelpersTest, ASingleChildSitsHalfAUnitAlongTheCurve)
{
    CurveGroup(engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 0.5f), 1)->UpdateLayout();
    EXPECT_NEAR(Fraction(*children[0]).x, 0.5f, 1e-4f);
    // Without this, children[0] would still be the child of the first group, while Fraction
    // already measures against the second.
    children.clear();

    CurveGroup(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), 1)->UpdateLayout();
    const glm::vec2 steep = Fraction(*children[0]);
    // The half unit is measured along the curve, not along x. On a diagonal it splits evenly over
    // both axes, 0.5 / 1.414 or about 0.354 on each.
    EXPECT_NEAR(steep.x, 0.5f / std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(steep.y, steep.x, 1e-3f);
}

TEST_F(LayoutHelpersTest, InactiveChildrenAreNeitherCountedNorMoved)
{
    UI::UICurveLayoutGroup* layout = CurveGroup(engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 0.5f), 3);
    // A place the layout would not produce by itself, so that any move of the inactive child shows
    // up below.
    children[1]->SetAnchoredPosition({7.0f, 7.0f});
    children[1]->GetSceneObject().SetActive(false);
    layout->UpdateLayout();
    EXPECT_NEAR(Fraction(*children[0]).x, 0.0f, 1e-4f);
    EXPECT_NEAR(Fraction(*children[2]).x, 0.98f, 1e-4f);
    EXPECT_EQ(children[1]->AnchoredPosition(), glm::vec2(7.0f, 7.0f));
    EXPECT_THAT(Utils::TransformExtension::GetActiveChildren(group->GetTransform()),
        ::testing::ElementsAre(&children[0]->GetTransform(), &children[2]->GetTransform()));
    // Unlike GetActiveChildren, this list keeps the inactive child.
    EXPECT_EQ(Utils::TransformExtension::GetAllChildrenList(group->GetTransform()).size(), 3u);
}

TEST_F(LayoutHelpersTest, ANewPivotOrNewAnchorsLeaveTheRectangleWhereItWas)
{
    engine::RectTransform* parent = engine::RectTransform::Create("Parent");
    parent->SetSizeDelta({200.0f, 100.0f});
    engine::RectTransform* rect = engine::RectTransform::Create("Rect", parent);
    rect->SetSizeDelta({40.0f, 20.0f});
    rect->SetAnchoredPosition({10.0f, 5.0f});
    const auto corners = rect->GetWorldCorners();

    // Going from a centred pivot to the top left corner shifts the pivot by (-20, 10) in this 40 x
    // 20 rectangle. The position has to take up the same shift, from (10, 5) to (-10, 15), for the
    // corners to stay.
    Utils::RectTransformExt::SetPivot(rect, {0.0f, 1.0f});
    EXPECT_EQ(rect->Pivot(), glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(rect->GetWorldCorners(), corners);
    // A null rectangle is accepted and ignored.
    Utils::RectTransformExt::SetPivot(nullptr, {0.0f, 0.0f});

    Utils::RectTransformExt::SetAnchor(*rect, {0.0f, 0.0f}, {0.0f, 0.0f});
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0.0f));
    EXPECT_EQ(rect->GetWorldCorners(), corners);
}

TEST_F(LayoutHelpersTest, ALabelFollowsItsSourceAsText)
{
    auto* label = engine::SceneObject::Create("Label")->AddComponent<engine::Text>();
    engine::ReactiveProperty<int> count{3};
    const auto numbers = Utils::UiComponentExtensions::SubscribeToText(count, *label);
    // A reactive property hands over its current value on subscription, so the label is filled
    // before any change.
    EXPECT_EQ(label->GetText(), "3");
    count.SetValue(12);
    EXPECT_EQ(label->GetText(), "12");
    numbers->Dispose();

    engine::Subject<std::string> names;
    const auto words = Utils::UiComponentExtensions::SubscribeToText(names.AsObservable(), *label);
    names.OnNext("Pinfray");
    EXPECT_EQ(label->GetText(), "Pinfray");
    // The subscription outlives its label here. A later value must not reach the destroyed text,
    // and disposing afterwards must still work.
    engine.DestroyImmediate(label->GetSceneObject());
    names.OnNext("gone");
    words->Dispose();
}

TEST_F(LayoutHelpersTest, AnAlphaTweenEndsAtItsValue)
{
    auto* group = engine::SceneObject::Create("Group")->AddComponent<engine::CanvasGroup>();
    Utils::CanvasGroupTween::DoAlpha(*group, 0.25f, 0.5f);
    // Half a second is 30 frames of 1/60 s, and one more lets the tween arrive at its end value.
    engine.StepFrames(31);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
}

} // namespace
