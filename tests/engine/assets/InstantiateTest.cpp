/*
 * Checks that copying a scene object reproduces its whole tree: names, transforms, active states,
 * components and their fields. The main rule is how references are carried over: one that points
 * into the copied tree must point to the matching object in the copy, while one that points
 * outside keeps its target. Tests build an original in code or from a JSON template, instantiate
 * it and compare the two, with captured log messages showing what could not be copied. Component
 * types must be registered before anything is copied.
 */
#include "engine/EngineComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/assets/TestContent.h"
#include "tests/engine/assets/TestTypes.h"
#include "tests/support/GlmExpect.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;
using engine::Log::Level;

namespace {

// Added in code only: a copy cannot make it again.
class Unlisted : public Component {};

class InstantiateTest : public ::testing::Test {
protected:
    // Without this the labels and markers would be left out of the copies, as Unlisted is.
    void SetUp() override { RegisterTestTypes(); }

    // A null parent makes a root object.
    SceneObject* Object(const char* name, SceneObject* parent)
    {
        return SceneObject::Create(name, parent ? &parent->GetTransform() : nullptr);
    }
    Label* LabelOn(SceneObject* object, const char* text)
    {
        Label* label = object->AddComponent<Label>();
        label->text = text;
        return label;
    }
    static Label* LabelOf(const SceneObject& object) { return object.GetComponent<Label>(); }
    // The index isn't checked, so it must be below the number of children, counted in the order
    // they were created.
    static SceneObject& ChildOf(const SceneObject& object, std::size_t index) { return *object.Children()[index]; }

    // Declared before the engine, so it is already capturing when the engine starts and still is
    // when the engine is destroyed.
    LogCapture log;
    Engine engine;
};

// Builds Panel with the children Row and Hidden, and Row with two objects named Cell. The labels
// then refer down, up and out of this tree, so the copy has to sort each reference into remapped
// or kept.
TEST_F(InstantiateTest, CopiesTheTreeWithItsFieldsAndPointsItsOwnReferencesAtTheCopy)
{
    SceneObject* outside = Object("Outside", nullptr);
    Label* outsideLabel = LabelOn(outside, "outside");

    SceneObject* panel = Object("Panel", nullptr);
    panel->SetTag("Menu");
    panel->SetLayer(5);
    panel->GetTransform().SetLocalPosition({1, 2, 3});
    panel->GetTransform().SetLocalEulerAngles({10, 20, 30});
    panel->GetTransform().SetLocalScale({2, 2, 2});
    SceneObject* row = Object("Row", panel);
    // Two siblings of one name: references must still tell them apart.
    SceneObject* first = Object("Cell", row);
    SceneObject* second = Object("Cell", row);
    second->GetTransform().SetLocalPosition({0, -40, 0});
    SceneObject* hidden = Object("Hidden", panel);
    hidden->SetActive(false);

    Label* root = LabelOn(panel, "root");
    root->size = 3;
    root->icon = AssetReference(AssetId(7));
    // Points to the second Cell. Matching objects by name or path alone would find the first one
    // instead.
    root->buddy = LabelOn(second, "second");
    root->target = row;
    root->anchor = &outside->GetTransform();
    // One list mixes both cases: its first element must be remapped, its second must keep pointing
    // outside.
    root->others = {LabelOn(first, "first"), outsideLabel};
    // A reference upwards, from a grandchild to the root that is being copied.
    LabelOf(*first)->target = panel;
    LabelOf(*second)->SetEnabled(false);
    second->AddComponent<Marker>();

    SceneObject* holder = Object("Holder", nullptr);
    SceneObject* copy = Instantiate(*panel, &holder->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), holder);
    // The copy takes the name unchanged, with no suffix.
    EXPECT_EQ(copy->Name(), "Panel");
    EXPECT_EQ(copy->Tag(), "Menu");
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), panel->GetTransform().LocalPosition());
    // Angles are compared within a tolerance, position and scale exactly.
    ExpectNear(copy->GetTransform().LocalEulerAngles(), {10, 20, 30});
    EXPECT_EQ(copy->GetTransform().LocalScale(), panel->GetTransform().LocalScale());

    SceneObject& copyRow = ChildOf(*copy, 0);
    SceneObject& copyFirst = ChildOf(copyRow, 0);
    SceneObject& copySecond = ChildOf(copyRow, 1);
    EXPECT_EQ(copySecond.GetTransform().LocalPosition(), glm::vec3(0, -40, 0));
    EXPECT_FALSE(ChildOf(*copy, 1).ActiveSelf());
    EXPECT_TRUE(copySecond.GetComponent<Marker>());
    EXPECT_FALSE(LabelOf(copySecond)->Enabled());

    Label* copied = LabelOf(*copy);
    ASSERT_NE(copied, root);
    // The copy is active under an active parent, so its components have woken by the time
    // Instantiate returns.
    EXPECT_TRUE(copied->awoken);
    EXPECT_EQ(copied->text, "root");
    EXPECT_EQ(copied->size, 3);
    EXPECT_EQ(copied->icon.Id(), AssetId(7));
    EXPECT_EQ(copied->buddy.Get(), LabelOf(copySecond));
    EXPECT_EQ(LabelOf(copySecond)->text, "second");
    EXPECT_EQ(copied->target.Get(), &copyRow);
    // The anchor lies outside the copied tree, so original and copy share it.
    EXPECT_EQ(copied->anchor.Get(), &outside->GetTransform());
    ASSERT_EQ(copied->others.size(), 2u);
    EXPECT_EQ(copied->others[0].Get(), LabelOf(copyFirst));
    EXPECT_EQ(copied->others[1].Get(), outsideLabel);
    EXPECT_EQ(LabelOf(copyFirst)->target.Get(), copy);

    // The original is untouched.
    EXPECT_EQ(root->buddy.Get(), LabelOf(*second));
    EXPECT_EQ(holder->Children().size(), 1u);
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

TEST_F(InstantiateTest, AComponentAddedInCodeIsLeftOutWithOneErrorAndTheRestStillLines)
{
    SceneObject* panel = Object("Panel", nullptr);
    SceneObject* cell = Object("Cell", panel);
    cell->AddComponent<Unlisted>();
    // The label is added after the unregistered component, so the reference must still find its
    // match although the copy has one component fewer.
    LabelOn(panel, "root")->buddy = LabelOn(cell, "cell");

    SceneObject* copy = Instantiate(*panel);
    ASSERT_NE(copy, nullptr);
    // Without a parent the copy becomes part of the active scene.
    EXPECT_EQ(copy->GetScene(), engine.Scenes().GetActiveScene());
    SceneObject& copyCell = ChildOf(*copy, 0);
    EXPECT_FALSE(copyCell.GetComponent<Unlisted>());
    EXPECT_EQ(LabelOf(*copy)->buddy.Get(), LabelOf(copyCell));
    EXPECT_EQ(LabelOf(copyCell)->text, "cell");
    EXPECT_EQ(log.Messages(Level::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(Level::Error, "Unlisted of 'Cell' is not registered"));
}

// The copy takes over the switched-off state, so its label must not wake during copying. It wakes
// on activation, with its fields already filled in.
TEST_F(InstantiateTest, AnInactiveOriginalGivesACopyThatSleepsUntilSwitchedOn)
{
    SceneObject* panel = Object("Panel", nullptr);
    LabelOn(panel, "asleep");
    panel->SetActive(false);

    SceneObject* copy = Instantiate(*panel);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_FALSE(LabelOf(*copy)->awoken);
    copy->SetActive(true);
    EXPECT_TRUE(LabelOf(*copy)->awoken);
    EXPECT_EQ(LabelOf(*copy)->text, "asleep");
}

TEST_F(InstantiateTest, UiPlacementAndColoursAreAuthoredAndCopied)
{
    // The template below names engine components by type, which SetUp() doesn't register.
    RegisterEngineComponents();
    std::string error;
    const auto canvas = Template::Create(nlohmann::ordered_json::parse(R"({"name": "Canvas",
        "components": [{"$type": "Engine.UI.RectTransform, Engine", "m_SizeDelta": [200, 100]}],
        "children": [
          {"name": "Badge", "components": [
            {"$type": "Engine.UI.RectTransform, Engine", "m_AnchorMin": [0, 0], "m_AnchorMax": [1, 0], "m_Pivot": [0, 1],
             "m_SizeDelta": [-20, 30], "m_AnchoredPosition": [5, 6]},
            {"$type": "Engine.UI.Image, Engine", "m_Color": {"r": 1, "g": 0.5, "b": 0, "a": 0.25}}]},
          {"name": "Caption", "components": [
            {"$type": "Engine.UI.Text, Engine", "m_Color": {"g": 0}, "m_Text": "Hi", "m_Enabled": false}]}
        ]})"),
        nullptr, error);
    ASSERT_TRUE(canvas) << error;
    SceneObject* root = canvas->Instantiate();
    ASSERT_NE(root, nullptr);

    SceneObject& badge = ChildOf(*root, 0);
    const auto* rect = badge.GetComponent<RectTransform>();
    EXPECT_EQ(rect->AnchorMax(), glm::vec2(1, 0));
    EXPECT_EQ(rect->Pivot(), glm::vec2(0, 1));
    // Width: the anchors span the parent's full 200, and the size delta takes off 20, giving 180.
    // Height: both anchors are at 0, so the delta of 30 is the whole height.
    EXPECT_EQ(rect->Size(), glm::vec2(180, 30));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(5, 6));
    EXPECT_EQ(badge.GetComponent<Image>()->GetColor(), (Color{1.0f, 0.5f, 0.0f, 0.25f}));
    const auto* caption = ChildOf(*root, 1).GetComponent<Text>();
    // The JSON gives only g; the channels it leaves out stay at 1.
    EXPECT_EQ(caption->GetColor(), (Color{1.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(caption->Enabled());

    SceneObject* copy = Instantiate(badge, &root->GetTransform());
    ASSERT_NE(copy, nullptr);
    const auto* copiedRect = copy->GetComponent<RectTransform>();
    EXPECT_EQ(copiedRect->AnchorMin(), rect->AnchorMin());
    EXPECT_EQ(copiedRect->AnchorMax(), rect->AnchorMax());
    EXPECT_EQ(copiedRect->Pivot(), rect->Pivot());
    // The stored size delta is compared, not the resulting size, which also depends on the parent.
    EXPECT_EQ(copiedRect->SizeDelta(), rect->SizeDelta());
    EXPECT_EQ(copiedRect->AnchoredPosition(), rect->AnchoredPosition());
    EXPECT_EQ(copy->GetComponent<Image>()->GetColor(), badge.GetComponent<Image>()->GetColor());
    // The copy must end up with the one copied rectangle and not gain a second beside it.
    EXPECT_EQ(copy->GetComponents<RectTransform>().size(), 1u);
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

} // namespace
