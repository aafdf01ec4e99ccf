/*
 * Checks two small helpers: one switches a behaviour's scene object on or off, the other turns
 * text into an optional integer. Neither test needs a fixture; the first builds a small object
 * tree in an engine of its own.
 */
#include "tools/EngineExtensions.h"
#include "tools/StringExtentions.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Orvex::TechArt::Tools::Extensions {
namespace {

class Marker : public engine::Behaviour {};

TEST(EngineExtensionsTest, SwitchingAnObjectLeavesItsChildrenTheirOwnFlagsAndTheBehaviourEnabled)
{
    engine::Engine engine;
    engine::SceneObject* parent = engine::SceneObject::Create("Parent");
    auto* marker = parent->AddComponent<Marker>();
    engine::SceneObject* on = engine::SceneObject::Create("On");
    engine::SceneObject* off = engine::SceneObject::Create("Off");
    on->GetTransform().SetParent(&parent->GetTransform());
    off->GetTransform().SetParent(&parent->GetTransform());
    off->SetActive(false);

    // The second round repeats the call on an object already in that state and must change
    // nothing. A child's own flag stays set while its parent hides it, which is why it comes back
    // later.
    for (int twice = 0; twice < 2; ++twice) {
        EngineExtensions::SetActive(*marker, false);
        EXPECT_FALSE(parent->ActiveSelf());
        EXPECT_FALSE(on->ActiveInHierarchy());
        EXPECT_TRUE(on->ActiveSelf());
        EXPECT_TRUE(marker->Enabled());
    }
    for (int twice = 0; twice < 2; ++twice) {
        EngineExtensions::SetActive(*marker, true);
        EXPECT_TRUE(on->ActiveInHierarchy());
        EXPECT_FALSE(off->ActiveInHierarchy()) << "a child switched off stays off";
    }
    engine.Scenes().DestroyAll();
}

TEST(StringExtentionsTest, ToIntTakesSignedDecimalNumbersWithinThirtyTwoBits)
{
    // Spaces around the number and one sign are accepted, anything else left over gives no value.
    // The limits are exact: 2147483647 passes and 2147483648 does not. The lowest value is written
    // as a subtraction because 2147483648 is no int literal.
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"-17", -17},
        {" 42 ", 42},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"4.2", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+-3", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(StringExtentions::ToInt(text), expected) << "'" << text << "'";
}

} // namespace
} // namespace Orvex::TechArt::Tools::Extensions
