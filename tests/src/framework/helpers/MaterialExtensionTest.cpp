/*
 * Checks how MaterialExtension::SetGradient writes a gradient into numbered material properties:
 * one slot per colour key and per alpha key, each with its time, plus a count of both. Slots
 * without a key get marker values, so a shorter gradient leaves nothing behind from a longer one.
 * Two helpers read back a whole slot and name it when a check fails.
 */
#include "framework/helpers/MaterialExtension.h"

#include "engine/math/Gradient.h"
#include "engine/rendering/Material.h"

#include <gtest/gtest.h>

#include <string>

using namespace Orvex::Core::Utils;

namespace {

const engine::Color Red{1, 0, 0, 1};
const engine::Color Blue{0, 0, 1, 1};

// Keys at 0, 0.25, 0.5 and 0.75. Four of each is more than the second gradient of the test has, so
// leftovers would be found in its unused slots.
engine::Gradient FourKeys()
{
    engine::Gradient gradient;
    for (int i = 0; i < 4; ++i) {
        gradient.colorKeys.push_back({engine::Color::White(), 0.25f * static_cast<float>(i)});
        gradient.alphaKeys.push_back({0.5f, 0.25f * static_cast<float>(i)});
    }
    return gradient;
}

// The slot number is appended to the property name: slot 2 is read from "_Color2" and
// "_ColorTime2".
void ExpectColorSlot(const engine::Material& material, int slot, const engine::Color& color, float time)
{
    const std::string index = std::to_string(slot);
    EXPECT_EQ(material.GetColor("_Color" + index), color) << "slot " << slot;
    EXPECT_FLOAT_EQ(material.GetFloat("_ColorTime" + index), time) << "slot " << slot;
}

void ExpectAlphaSlot(const engine::Material& material, int slot, float alpha, float time)
{
    const std::string index = std::to_string(slot);
    EXPECT_FLOAT_EQ(material.GetFloat("_Alpha" + index), alpha) << "slot " << slot;
    EXPECT_FLOAT_EQ(material.GetFloat("_AlphaTime" + index), time) << "slot " << slot;
}

TEST(MaterialExtensionTest, AGradientFillsItsSlotsAndClearsTheRestOfAnEarlierOne)
{
    engine::Material material;
    const engine::Gradient earlier = FourKeys();
    MaterialExtension::SetGradient(material, &earlier);

    engine::Gradient gradient;
    gradient.colorKeys = {{Red, 0.0f}, {Blue, 1.0f}};
    gradient.alphaKeys = {{1.0f, 0.0f}, {0.2f, 0.5f}, {0.0f, 1.0f}};
    MaterialExtension::SetGradient(material, &gradient);

    ExpectColorSlot(material, 0, Red, 0.0f);
    ExpectColorSlot(material, 1, Blue, 1.0f);
    // Slots 2 and 3 held white at 0.5 and 0.75 from the earlier gradient. Unused slots become
    // magenta with time -1, which is outside the 0 to 1 range of real keys.
    for (int slot = 2; slot < MaterialExtension::GradientSlots; ++slot) ExpectColorSlot(material, slot, engine::Color::Magenta(), -1.0f);
    ExpectAlphaSlot(material, 0, 1.0f, 0.0f);
    ExpectAlphaSlot(material, 1, 0.2f, 0.5f);
    ExpectAlphaSlot(material, 2, 0.0f, 1.0f);
    for (int slot = 3; slot < MaterialExtension::GradientSlots; ++slot) ExpectAlphaSlot(material, slot, -1.0f, -1.0f);
    EXPECT_EQ(material.GetInt("_Colors"), 2);
    EXPECT_EQ(material.GetInt("_Alphas"), 3);
}

TEST(MaterialExtensionTest, NoGradientOnlyResetsTheSlots)
{
    engine::Material material;
    MaterialExtension::SetGradient(material, nullptr);
    for (int slot = 0; slot < MaterialExtension::GradientSlots; ++slot) {
        ExpectColorSlot(material, slot, engine::Color::Magenta(), -1.0f);
        ExpectAlphaSlot(material, slot, -1.0f, -1.0f);
    }
    // The counts are not set to zero but left unwritten, so on a new material these properties do
    // not exist.
    EXPECT_FALSE(material.HasProperty("_Colors"));
    EXPECT_FALSE(material.HasProperty("_Alphas"));
    EXPECT_FALSE(material.HasProperty("_Color8"));
}

} // namespace
