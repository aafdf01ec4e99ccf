/*
 * Checks that a dropdown keeps its value within its option list, mirrors the chosen option in its
 * caption and reports to listeners only what SetValue really changed.
 */
#include "UiTest.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace engine::testing;

namespace {

class DropdownTest : public UiTest {};

TEST_F(DropdownTest, TheValueIndexesTheOptionsAndTheCaptionShowsTheChosenOne)
{
    RectTransform* rect = Child(nullptr, "drop-down", {300, 60});
    Dropdown& dropdown = *rect->GetSceneObject().AddComponent<Dropdown>();
    Text& caption = *Child(rect, "caption", {280, 50})->GetSceneObject().AddComponent<Text>();
    dropdown.SetCaptionText(&caption);
    std::vector<int> values;
    dropdown.OnValueChanged().AddListener([&](int value) { values.push_back(value); });

    // With no options there is nothing to choose: the value stays 0 and the listener hears
    // nothing.
    dropdown.SetValue(2);
    EXPECT_EQ(dropdown.Value(), 0);
    dropdown.AddOptions(std::vector<std::string>{"Mediation A", "Mediation B", "Mediation C"});
    EXPECT_EQ(caption.GetText(), "Mediation A");
    dropdown.SetValue(2);
    // 7 lies past the last index, 2, so it brings no second event; the listener ends with a single
    // 2.
    dropdown.SetValue(7);
    dropdown.SetValueWithoutNotify(1);
    EXPECT_EQ(caption.GetText(), "Mediation B");
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(caption.GetText(), "");
    EXPECT_THAT(values, ::testing::ElementsAre(2));
}

} // namespace
