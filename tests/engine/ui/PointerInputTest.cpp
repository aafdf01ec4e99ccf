#include "UiTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;

namespace {

// On a 1080 × 1920 screen: a full-screen background, a 400 × 200 button in the middle with a
// label, and a badge over the button's right half added after it.
class PointerInputTest : public UiTest {
protected:
    PointerInputTest()
    {
        background->SetAnchors({0, 0}, {1, 1});
        background->SetSizeDelta({0, 0});
        background->GetSceneObject().AddComponent<Image>();
        buttonRect->GetSceneObject().AddComponent<Image>();
        label->GetSceneObject().AddComponent<Text>()->SetText("PLAY");
        badge->SetAnchoredPosition({150, 0});
        badge->GetSceneObject().AddComponent<Image>();
        button.OnClick().AddListener([this] { clicks.push_back("play"); });
    }

    static std::string HitAt(glm::vec2 point)
    {
        const Graphic* hit = GraphicRaycaster::Raycast(point);
        return hit ? hit->GetSceneObject().Name() : "nothing";
    }

    std::vector<std::string> clicks;
    RectTransform* canvas = MakeCanvas();
    RectTransform* background = RectTransform::Create("background", canvas);
    RectTransform* buttonRect = Child(canvas, "button", {400, 200});
    RectTransform* label = Child(buttonRect, "label", {200, 60});
    RectTransform* badge = Child(canvas, "badge", {100, 100});
    Button& button = *buttonRect->GetSceneObject().AddComponent<Button>();
    PointerInput pointer;
};

TEST_F(PointerInputTest, TheTopmostRaycastTargetUnderThePointerIsHit)
{
    EXPECT_EQ(HitAt({10, 10}), "background");
    EXPECT_EQ(HitAt({400, 960}), "button");   // on the button, beside its label
    EXPECT_EQ(HitAt({540, 960}), "label");    // a child lies over its parent
    EXPECT_EQ(HitAt({690, 960}), "badge");    // a later sibling over an earlier one
    EXPECT_EQ(HitAt({-5, 960}), "nothing");   // off the screen
    EXPECT_EQ(HitAt({540, 1920}), "nothing"); // the top edge belongs to the next rectangle up

    // What does not catch the pointer lets it through to what lies beneath.
    badge->GetSceneObject().GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(HitAt({690, 960}), "button");
    label->GetSceneObject().GetComponent<Text>()->SetEnabled(false);
    EXPECT_EQ(HitAt({540, 960}), "button");
    buttonRect->GetSceneObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({540, 960}), "background");
    buttonRect->GetSceneObject().GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    buttonRect->GetSceneObject().SetActive(false);
    EXPECT_EQ(HitAt({540, 960}), "background");
    buttonRect->GetSceneObject().SetActive(true);
    // Scaled to nothing (a flying icon at its end): no inside.
    buttonRect->GetTransform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(HitAt({540, 960}), "background");
}

TEST_F(PointerInputTest, AHigherSortOrderCanvasLiesOnTopWhateverItsPlaceInTheScene)
{
    RectTransform* popupCanvas = MakeCanvas("popup canvas", 10);
    RectTransform* popup = Child(popupCanvas, "popup", {600, 600});
    popup->GetSceneObject().AddComponent<Image>();
    popupCanvas->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(HitAt({540, 960}), "popup");

    popupCanvas->GetSceneObject().GetComponent<Canvas>()->SetSortOrder(-1);
    EXPECT_EQ(HitAt({540, 960}), "label");
    popupCanvas->GetSceneObject().GetComponent<Canvas>()->SetSortOrder(10);
    popupCanvas->GetSceneObject().GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitAt({540, 960}), "label");
}

TEST_F(PointerInputTest, AClickOnTheButtonOrAGraphicInsideItClicksTheButton)
{
    EXPECT_TRUE(pointer.Click({400, 960}));
    EXPECT_TRUE(pointer.Click({540, 960}));
    EXPECT_FALSE(pointer.Click({10, 10}));
    EXPECT_THAT(clicks, ElementsAre("play", "play"));

    // Under a button that cannot be used, nothing else is clicked either.
    auto* cover = badge->GetSceneObject().AddComponent<Button>();
    cover->OnClick().AddListener([this] { clicks.push_back("badge"); });
    cover->SetInteractable(false);
    clicks.clear();
    pointer.Click({690, 960});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerInputTest, AClickNeedsThePressAndTheReleaseOnTheSameButton)
{
    Button& other = *badge->GetSceneObject().AddComponent<Button>();
    other.OnClick().AddListener([this] { clicks.push_back("badge"); });

    pointer.Down({400, 960});
    EXPECT_FALSE(pointer.Up({690, 960}));
    // Sliding off and back on without a drag handler around still counts.
    pointer.Down({400, 960});
    pointer.Move({40, 40});
    EXPECT_TRUE(pointer.Up({450, 960}));
    // A release without a press does nothing.
    EXPECT_FALSE(pointer.Up({450, 960}));
    EXPECT_THAT(clicks, ElementsAre("play"));
}

TEST_F(PointerInputTest, ScreenPixelsReachTheRightButtonOnAScaledCanvas)
{
    Device::SetScreenSize(540, 960);
    canvas->GetSceneObject().AddComponent<CanvasScaler>();
    engine.Step();

    // The button's 400 × 200 canvas units are 200 × 100 pixels around the centre.
    EXPECT_TRUE(pointer.Click({175, 480}));
    EXPECT_FALSE(pointer.Click({165, 480}));
    EXPECT_THAT(clicks, ElementsAre("play"));
}

} // namespace
