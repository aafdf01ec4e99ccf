#pragma once

#include "GameTypes.h"
#include "game/fighters/IStats.h"
#include "game/ui/stats/StatsManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "tests/engine/assets/TestContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace stats_testing {

// A fighter as the overlay sees it, placed straight in viewport space.
class TestStats : public Game::IStats {
public:
    explicit TestStats(std::string name)
        : m_name(std::move(name))
        , m_object(engine::SceneObject::Create(m_name))
    {
    }

    std::string Nickname() const override { return m_name; }
    bool IsMe() const override { return false; }
    bool IsAlive() const override { return alive; }
    bool IsActive() const override { return active; }
    void SetIsActive(bool value) override { active = value; }
    engine::Transform& Transform() const override { return m_object->GetTransform(); }
    glm::vec3 GetGlobalPosition() const override { return global; }
    // Returns the viewport value too, so setting that one field moves both positions.
    glm::vec3 GetScreenPosition() const override { return viewport; }
    glm::vec3 GetViewportPosition() const override { return viewport; }
    std::string GetCountryCode() override { return "GB"; }

    bool alive = true;
    bool active = true;
    // The middle of the screen, with the depth in z.
    glm::vec3 viewport{0.5f, 0.5f, 4.45f};
    // Independent of the viewport field and of the object's transform; a test that needs them to
    // agree has to set each one.
    glm::vec3 global{0.0f, 2.0f, 0.0f};

private:
    std::string m_name;
    // Not owned: the fighter has no destructor that removes its scene object.
    engine::SceneObject* m_object;
};

// An overlay over a scratch content folder holding the label template (asset 1), with an
// orthographic UI camera of 200 x 100 pixels.
class StatsTest : public ::testing::Test {
protected:
    // The message child is inactive and serves as the pattern the controller copies for its
    // messages, so it is not itself seen.
    static constexpr const char* LabelTemplate = R"({"name": "StatsLabel",
        "components": [{"$type": "Engine.UI.RectTransform, Engine"},
                       {"$type": "Game.UI.UIStatsController, Pinfray",
                        "m_contentRectTransform": {"component": "StatsLabel/Content"},
                        "m_nicknameText": {"component": "StatsLabel/Content/Nickname"},
                        "m_uiStatsMessagePrefab": {"component": "StatsLabel/Message"}}],
        "children": [{"name": "Content", "components": [{"$type": "Engine.UI.RectTransform, Engine"}],
                      "children": [{"name": "Nickname", "components": [{"$type": "Engine.UI.RectTransform, Engine"}, {"$type": "Engine.UI.Text, Engine"}]}]},
                     {"name": "Message", "active": false,
                      "components": [{"$type": "Engine.UI.RectTransform, Engine"}, {"$type": "Engine.UI.Text, Engine"},
                                     {"$type": "Game.UI.UIStatsMessage, Pinfray", "m_statsMessageText": {"component": "StatsLabel/Message"}}]}]})";

    // The asset reference is the long form of id 1, under which the constructor adds the label
    // template; the two have to stay equal.
    static constexpr const char* OverlayTemplate = R"({"name": "Stats",
        "components": [{"$type": "Engine.UI.RectTransform, Engine"}, {"$type": "Engine.UI.CanvasGroup, Engine"},
                       {"$type": "Game.StatsManager, Pinfray", "m_uiStatsControllerAssetReference": {"asset": "00000000000000000000000000000001"},
                        "m_uiStatsParentRectTransform": {"component": "Stats/Labels"}, "m_statsCanvasGroup": {"component": "Stats"}}],
        "children": [{"name": "Labels", "components": [{"$type": "Engine.UI.RectTransform, Engine"}]}]})";

    StatsTest()
    {
        Pinfray::RegisterGameTypes();
        content.Add({1, "UI/StatsLabel", {}, "ui/StatsLabel.json", "template"}, LabelTemplate);
        // The variable is set only around the first request for the asset store, which is when the
        // store is created and finds its content folder. The label must already have been added,
        // and clearing the variable keeps the folder from leaking into later tests.
        setenv("PINFRAY_CONTENT_DIR", content.Root().c_str(), 1);
        engine.Extension<engine::AssetStore>();
        unsetenv("PINFRAY_CONTENT_DIR");

        engine::SceneObject* cameraObject = engine::SceneObject::Create("UiCamera");
        uiCamera = cameraObject->AddComponent<engine::Camera>();
        uiCamera->SetOrthographic(true);
        uiCamera->SetOrthographicSize(5.0f);
        // The texture fixes the camera at 200 by 100 pixels, so expected positions do not depend
        // on any window.
        uiCamera->SetTargetTexture(std::make_shared<engine::RenderTexture>(200, 100));

        std::string error;
        overlayTemplate = engine::Template::Create(nlohmann::ordered_json::parse(OverlayTemplate), nullptr, error);
        EXPECT_TRUE(overlayTemplate) << error;
        manager = overlayTemplate->Instantiate()->GetComponent<Game::StatsManager>();
    }

    // Watches the fighters and lets the label template load.
    void Watch(std::vector<Game::IStats*> fighters)
    {
        // Setup comes first because it starts the work that needs the label template; the three
        // frames then let the load finish before the test looks at labels.
        manager->Setup(fighters, uiCamera);
        Frames(3);
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) engine.Step();
    }

    // Declared before the engine and so destroyed after it, which keeps the folder in place for as
    // long as the asset store lives.
    engine::testing::TestContent content;
    engine::Engine engine;
    engine::Camera* uiCamera = nullptr;
    std::shared_ptr<engine::Template> overlayTemplate;
    // Points into the instantiated overlay and is not owned by the fixture.
    Game::StatsManager* manager = nullptr;
};

} // namespace stats_testing
