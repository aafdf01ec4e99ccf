/*
 * Checks two UI graphics: one that recolours its quad from a gradient, and one that draws nothing
 * but still receives the pointer. Each test places a graphic under a canvas, sets it up and calls
 * Rebuild by hand, then reads the geometry; no frame needs to run. Corner order is fixed
 * throughout, so the corner that turns white shows the direction of the gradient. The last test
 * builds both graphics from JSON instead of code.
 */
#include "tools/ToolTypes.h"
#include "tools/ui/NonDrawingGraphic.h"
#include "tools/ui/UIGradient.h"

#include "engine/EngineComponents.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Device.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Orvex::TechArt::Tools::Components::UI::UIGradient;
using Orvex::TechArt::Tools::UI::NonDrawingGraphic;

namespace {

const engine::Color32 Black{0, 0, 0, 255};
const engine::Color32 White{255, 255, 255, 255};

// Sets no alpha keys, yet the tests expect opaque corners, so they rely on the gradient giving
// full alpha without them.
engine::Gradient BlackToWhite()
{
    engine::Gradient gradient;
    gradient.colorKeys = {{engine::Color::Black(), 0.0f}, {engine::Color::White(), 1.0f}};
    return gradient;
}

class UIGradientTest : public ::testing::Test {
protected:
    // The device state is static and would carry over between tests, so it is reset on both sides.
    // Members are built before this body runs and destroyed after the destructor's body, so the
    // engine is alive for both resets.
    UIGradientTest() { engine::Device::Reset(); }
    ~UIGradientTest() override { engine::Device::Reset(); }

    // Creates a rectangle of the given size under the canvas and adds the graphic to the same
    // object. The pointer is borrowed; the fixture never frees it.
    template <class T>
    T* AddGraphic(const glm::vec2& size)
    {
        engine::RectTransform* rect = engine::RectTransform::Create("graphic", canvas);
        rect->SetSizeDelta(size);
        return rect->GetSceneObject().AddComponent<T>();
    }

    engine::Engine engine;
    // Declared after the engine because its initialiser already creates scene objects.
    engine::RectTransform* canvas = [] {
        engine::RectTransform* rect = engine::RectTransform::Create("canvas");
        rect->GetSceneObject().AddComponent<engine::Canvas>();
        return rect;
    }();
};

// The standard quad's corners: lower-left, upper-left, upper-right, lower-right.
TEST_F(UIGradientTest, DirectionZeroRunsBottomToTop)
{
    UIGradient* gradient = AddGraphic<UIGradient>({100, 50});
    gradient->SetGradient(BlackToWhite());
    // Red on purpose: a gradient multiplied by the graphic's colour would turn the white corners
    // red, so this shows that the gradient replaces it.
    gradient->SetColor({1, 0, 0, 1});
    EXPECT_TRUE(gradient->VerticesDirty());
    gradient->Rebuild();
    EXPECT_FALSE(gradient->VerticesDirty());
    const auto& vertices = gradient->Geometry().Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[0].color, Black);
    EXPECT_EQ(vertices[1].color, White);
    EXPECT_EQ(vertices[2].color, White);
    EXPECT_EQ(vertices[3].color, Black);
    // The rectangle is centred on its own origin, so a size of 100 by 50 puts the lower-left
    // corner at (-50, -25).
    EXPECT_EQ(vertices[0].position, glm::vec3(-50, -25, 0));
    EXPECT_EQ(vertices[2].uv0, glm::vec4(1, 1, 0, 0));
    EXPECT_EQ(gradient->Geometry().Indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

TEST_F(UIGradientTest, QuarterTurnRunsLeftToRight)
{
    UIGradient* gradient = AddGraphic<UIGradient>({100, 50});
    gradient->SetGradient(BlackToWhite());
    // Directions are in radians. After a quarter turn the fade follows x, so corners 0 and 1 on
    // the left share the first key and corners 2 and 3 the last.
    gradient->SetDirection(glm::half_pi<float>());
    gradient->Rebuild();
    const auto& vertices = gradient->Geometry().Vertices();
    EXPECT_EQ(vertices[0].color, Black);
    EXPECT_EQ(vertices[1].color, Black);
    EXPECT_EQ(vertices[2].color, White);
    EXPECT_EQ(vertices[3].color, White);
}

TEST_F(UIGradientTest, WithoutAGradientTheColoursStayAndOneErrorIsLogged)
{
    engine::LogCapture log;
    UIGradient* gradient = AddGraphic<UIGradient>({10, 10});
    gradient->SetColor({1, 0, 0, 1});
    gradient->Rebuild();
    // The second rebuild must stay silent: the missing gradient is reported once, not on each
    // rebuild.
    gradient->Rebuild();
    EXPECT_EQ(gradient->Geometry().Vertices()[1].color, (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(log.Count(engine::Log::Level::Error, "UIGradient"), 1);
}

// A modifier that changes alpha alone, so its effect can be told apart from the gradient's
// colours.
struct Lighten final : engine::Behaviour, engine::IMeshModifier {
    void ModifyMesh(engine::VertexHelper& vh) override
    {
        for (int i = 0; i < vh.CurrentVertCount(); ++i) {
            // This is a local copy, so the change only reaches the mesh through SetUIVertex.
            engine::UIVertex vertex = vh.GetUIVertex(i);
            vertex.color.a = 128;
            vh.SetUIVertex(vertex, i);
        }
    }
};

TEST_F(UIGradientTest, ModifiersRunAfterTheGraphicUnlessDisabled)
{
    UIGradient* gradient = AddGraphic<UIGradient>({10, 10});
    gradient->SetGradient(BlackToWhite());
    Lighten* modifier = gradient->GetSceneObject().AddComponent<Lighten>();
    gradient->Rebuild();
    // White comes from the gradient and 128 from the modifier. Seeing both shows that the modifier
    // worked on vertices already coloured.
    EXPECT_EQ(gradient->Geometry().Vertices()[2].color, (engine::Color32{255, 255, 255, 128}));
    modifier->SetEnabled(false);
    // Each rebuild starts from fresh vertices, so the earlier alpha of 128 does not linger once
    // the modifier is disabled.
    gradient->Rebuild();
    EXPECT_EQ(gradient->Geometry().Vertices()[2].color, White);
}

TEST_F(UIGradientTest, NonDrawingGraphicHasNoGeometryYetCatchesThePointer)
{
    NonDrawingGraphic* graphic = AddGraphic<NonDrawingGraphic>({400, 400});
    graphic->SetColor({1, 0, 0, 1});
    graphic->SetVerticesDirty();
    // Neither a new colour nor an explicit request marks this graphic dirty, as it has nothing to
    // rebuild.
    EXPECT_FALSE(graphic->VerticesDirty());
    EXPECT_FALSE(graphic->MaterialDirty());
    graphic->Rebuild();
    EXPECT_EQ(graphic->Geometry().CurrentVertCount(), 0);
    EXPECT_EQ(graphic->Geometry().CurrentIndexCount(), 0);

    const glm::vec2 centre = engine::Device::ScreenSize() * 0.5f;
    // The hit comes from the rectangle, not from drawn triangles: 400 by 400 around the middle of
    // the screen covers this point.
    EXPECT_EQ(engine::GraphicRaycaster::Raycast(centre), graphic);
}

// A widget as content authors it: an invisible hit area over a gradient child.
constexpr const char* GradientWidget = R"({"name": "Widget", "components": [
    {"$type": "Engine.UI.RectTransform, Engine", "m_SizeDelta": [400, 400]},
    {"$type": "Orvex.TechArt.Tools.UI.NonDrawingGraphic, Pinfray"}],
  "children": [{"name": "Fill", "components": [
    {"$type": "Engine.UI.RectTransform, Engine", "m_SizeDelta": [100, 100]},
    {"$type": "Orvex.TechArt.Tools.Components.UI.UIGradient.UIGradient, Pinfray", "direction": 1.5707964,
     "gradient": {"colorKeys": [{"color": {"r": 0, "g": 0, "b": 0, "a": 1}, "time": 0},
                                {"color": {"r": 1, "g": 1, "b": 1, "a": 1}, "time": 1}],
                  "alphaKeys": [{"alpha": 1, "time": 0}]}}]}]})";

TEST_F(UIGradientTest, TemplatesCarryBothGraphicsWithTheirFields)
{
    // Both registrations must precede Create, which looks up the components by their "$type"
    // names.
    engine::RegisterEngineComponents();
    Orvex::TechArt::Tools::RegisterToolTypes();
    std::string error;
    const auto widget = engine::Template::Create(nlohmann::ordered_json::parse(GradientWidget), nullptr, error);
    ASSERT_TRUE(widget) << error;
    // Placed under the fixture's canvas so that the raycast below can reach it.
    engine::SceneObject* root = widget->Instantiate(&canvas->GetTransform());
    ASSERT_NE(root, nullptr);
    NonDrawingGraphic* hitArea = root->GetComponent<NonDrawingGraphic>();
    // The child reaches 50 from the centre and the root 200, so an offset of 150 on both axes hits
    // the root alone.
    ASSERT_NE(hitArea, nullptr);
    // Beside the child's fill, inside the widget.
    EXPECT_EQ(engine::GraphicRaycaster::Raycast(engine::Device::ScreenSize() * 0.5f + glm::vec2(150.0f)), hitArea);

    UIGradient* fill = root->GetTransform().GetChild(0)->GetSceneObject().GetComponent<UIGradient>();
    ASSERT_NE(fill, nullptr);
    ASSERT_TRUE(fill->GetGradient().has_value());
    fill->Rebuild();
    const auto& vertices = fill->Geometry().Vertices();
    EXPECT_EQ(vertices[0].color, Black);
    // Corner 3 is the one that proves the direction was read: it is white after a quarter turn but
    // would be black at the default of zero.
    EXPECT_EQ(vertices[3].color, White);
}

} // namespace
