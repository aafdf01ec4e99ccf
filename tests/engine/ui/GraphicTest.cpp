/*
 * Checks the sizes that text and images report for themselves. Text is measured from its glyphs,
 * half a font size wide each and 1.2 font sizes per line, with a closed sprite tag one full font
 * size wide. An image divides its sprite's pixels by the sprite's density relative to the
 * reference.
 */
#include "UiTest.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::testing;

namespace {

class GraphicTest : public UiTest {
protected:
    SceneObject& object = Child(nullptr, "graphic", {10, 10})->GetSceneObject();
};

TEST_F(GraphicTest, TextFromATemplateIsMeasuredWhenItWakes)
{
    // The template names this type in its $type entry, so the registration has to come before the
    // JSON is turned into components.
    ComponentRegistry::Global().Register<Text>("Engine.UI.Text", "Engine");
    std::string error;
    auto label = Template::Create(
        nlohmann::ordered_json::parse(R"({"name": "Label", "components": [{"$type": "Engine.UI.Text, Engine", "m_Text": "abcd", "m_FontSize": 10}]})"),
        nullptr, error);
    ASSERT_TRUE(label) << error;
    SceneObject* instance = label->Instantiate();
    ASSERT_NE(instance, nullptr);
    EXPECT_NEAR(instance->GetComponent<Text>()->PreferredTextSize().x, 20.0f, 1e-3f);
}

TEST_F(GraphicTest, TextKeepsSpriteTagsAndMeasuresThemAsOneGlyph)
{
    struct Case {
        const char* text;
        glm::vec2 size; // in font sizes
    };
    // In the third case "250 " is four characters, so 2, and the tag adds 1: 3 font sizes, or 30
    // units at font size 10.
    const Case cases[] = {
        {"", {0, 0}},
        {"abcd", {2, 1.2f}},
        {"250 <sprite name=coin>", {2 + 1, 1.2f}},
        {"<sprite index=0>", {1, 1.2f}},
        {"GET 5\nOK", {2.5f, 2.4f}},
        {"Привет", {3, 1.2f}},  // six letters, twelve bytes
        {"a <sprite", {4.5f, 1.2f}}, // an unclosed tag is plain text
    };
    Text& text = *object.AddComponent<Text>();
    text.SetFontSize(10);
    for (const Case& c : cases) {
        text.SetText(c.text);
        EXPECT_EQ(text.GetText(), c.text);
        EXPECT_NEAR(text.PreferredTextSize().x, c.size.x * 10, 1e-3f) << c.text;
        EXPECT_NEAR(text.PreferredTextSize().y, c.size.y * 10, 1e-3f) << c.text;
    }
    text.SetFontSize(20);
    // The text is still the last case's nine characters, so only the font size has changed: 9 ×
    // 0.5 × 20 = 90.
    EXPECT_NEAR(text.PreferredSize(Axis::Horizontal), 4.5f * 20, 1e-3f);
}

TEST_F(GraphicTest, AnImageTakesItsNativeSizeFromTheSprite)
{
    Image& image = *object.AddComponent<Image>();
    LogCapture log;
    image.SetNativeSize();
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "Image 'graphic' has no sprite"));
    EXPECT_EQ(image.NativeSize(), glm::vec2(0));

    // Drawn at twice the reference density: half as many canvas units.
    image.SetSprite(std::make_shared<Sprite>(Sprite{"icon", 128, 64, 200}));
    RectTransform& rect = image.GetRectTransform();
    // Stretched on purpose: with these anchors the parent's size would count towards the image's,
    // so SetNativeSize has to bring them together.
    rect.SetAnchors({0, 0}, {1, 1});
    image.SetNativeSize();
    EXPECT_EQ(rect.AnchorMax(), rect.AnchorMin());
    EXPECT_EQ(rect.Size(), glm::vec2(64, 32));
    EXPECT_FLOAT_EQ(image.PreferredSize(Axis::Vertical), 32);

    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
    image.SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0);
}

} // namespace
