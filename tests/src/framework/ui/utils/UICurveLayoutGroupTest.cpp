/*
 * Builds a curve layout group with two children from a JSON template, runs one layout pass by hand
 * and checks where the children land. No frame step is needed, because UpdateLayout places the
 * children directly. The expected positions follow from the group's size and the number of
 * samples, so changing either moves them.
 */
#include "framework/ui/utils/UICurveLayoutGroup.h"

#include "GameTypes.h"

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

TEST(UICurveLayoutGroupTest, ATemplateAuthorsTheCurveTheChildrenAreLaidAlong)
{
    engine::Engine engine;
    // The template names its components by type string, so the game types are registered before it
    // is parsed.
    Pinfray::RegisterGameTypes();
    std::string error;
    // A rising line over a 100 x 100 group: the two children go to its ends.
    const auto stars = engine::Template::Create(nlohmann::ordered_json::parse(R"({"name": "Stars",
        "components": [
          {"$type": "Engine.UI.RectTransform, Engine", "m_SizeDelta": [100, 100]},
          {"$type": "Orvex.Core.UI.UICurveLayoutGroup, Pinfray", "m_curveStepsCount": 10,
           "m_animationCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                         {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]}}],
        "children": [{"name": "Star", "components": [{"$type": "Engine.UI.RectTransform, Engine"}]},
                     {"name": "Star", "components": [{"$type": "Engine.UI.RectTransform, Engine"}]}]})"),
        nullptr, error);
    ASSERT_TRUE(stars) << error;
    engine::SceneObject* root = stars->Instantiate();
    root->GetComponent<Orvex::Core::UI::UICurveLayoutGroup>()->UpdateLayout();

    const auto* first = root->Children()[0]->GetComponent<engine::RectTransform>();
    const auto* last = root->Children()[1]->GetComponent<engine::RectTransform>();
    // The curve's start, (0, 0), maps to the lower left corner: 0 * 100 - 50 = -50 on both axes.
    EXPECT_NEAR(first->AnchoredPosition().x, -50.0f, 1e-3f);
    EXPECT_NEAR(first->AnchoredPosition().y, -50.0f, 1e-3f);
    // The sampled curve ends a step short of x = 1.
    EXPECT_NEAR(last->AnchoredPosition().x, 40.0f, 1e-3f);
    // Ten steps put the last sample at 0.9, and 0.9 * 100 - 50 = 40; on this line y equals x.
    EXPECT_NEAR(last->AnchoredPosition().y, 40.0f, 1e-3f);
}

} // namespace
