/*
 * Checks the markers drawn over the handles of a posed player: one for each active handle, placed
 * through two cameras, with another picture while the handle is held. The fixture sets up the
 * player, then a UI manager with its own camera, then a HUD whose view loads the marker template
 * and builds its elements once that arrives. Tests therefore step the engine after ShowWidget
 * before they look for markers. The last two tests cover a hide that overtakes the load and handle
 * events that come after the HUD is destroyed.
 */
#include "../../fighters/posing/PosingFixture.h"

#include "game/ui/posing/DummyView.h"
#include "game/ui/posing/DummyViewElement.h"

#include "framework/ui/UIManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/ui/Image.h"

using namespace posing_testing;

namespace {

constexpr const char* MarkerId = "2dab3ec38aededbc033f3af40da9907c";

// A small test canvas with the marker view, over the posed player.
class DummyViewTest : public PosingTest {
protected:
    DummyViewTest()
    {
        SetUpPlayer();
        std::string error;
        // The UI camera stands at x 100, away from the world origin, so a marker placed at its
        // handle's plain world position would fail the position check.
        uiTemplate = engine::Template::Create(nlohmann::ordered_json::parse(R"({"name": "UI",
            "components": [{"$type": "Orvex.Core.UI.UIManager, Pinfray", "m_uiCamera": {"component": "UI/UICamera", "type": "Engine.Camera, Engine"}}],
            "children": [{"name": "UICamera", "transform": {"position": [100, 0, -10]}, "components": [{"$type": "Engine.Camera, Engine", "m_Orthographic": true}]}]})"),
            nullptr, error);
        EXPECT_TRUE(uiTemplate) << error;
        auto* ui = uiTemplate->Instantiate()->GetComponent<Orvex::Core::UI::UIManager>();
        // Bound before the HUD is instantiated from the same container, so the manager is already
        // available to the view's dependencies.
        container.Bind<Orvex::Core::UI::UIManager>().FromInstance(ui);
        hudTemplate = engine::Template::Create(nlohmann::ordered_json::parse(std::string(R"({"name": "HUD", "layer": "UI",
            "components": [{"$type": "Engine.UI.RectTransform, Engine"}, {"$type": "Engine.UI.Canvas, Engine"},
              {"$type": "Game.DummyView, Pinfray", "m_viewReference": {"asset": ")") + MarkerId + R"("}, "m_viewParentTransform": {"object": "HUD/Markers"}}],
            "children": [{"name": "Markers", "layer": "UI", "components": [{"$type": "Engine.UI.RectTransform, Engine"}]}]})"),
            &engine.Extension<engine::AssetStore>().Catalogue(), error);
        EXPECT_TRUE(hudTemplate) << error;
        view = hudTemplate->Instantiate(container)->GetComponent<Game::DummyView>();
        uiCamera = ui->UiCamera();
    }

    // Matches by the controller's address and returns null for a handle that has no marker, which
    // is what the test expects of the head.
    Game::DummyViewElement* MarkerOf(const Game::DummyController& handle) const
    {
        for (const auto& element : view->Elements())
            if (element->GetDummyController() == &handle) return element.Get();
        return nullptr;
    }

    std::shared_ptr<engine::Template> uiTemplate;
    std::shared_ptr<engine::Template> hudTemplate;
    Game::DummyView* view = nullptr;
    engine::Camera* uiCamera = nullptr;
};

TEST_F(DummyViewTest, MarkersFollowTheirHandlesSwapPicturesWhileHeldAndHideWithThem)
{
    view->ShowWidget(nullptr, true);
    // The list stays empty until the marker template has loaded, so waiting for the first element
    // is waiting for the load.
    ASSERT_TRUE(engine.StepUntil([&] { return !view->Elements().empty(); }, 10));
    int active = 0;
    for (const auto& handle : rig->DummyControllers()) active += handle->IsActive();
    EXPECT_EQ(view->Elements().size(), static_cast<std::size_t>(active)) << "none for the head";
    EXPECT_EQ(MarkerOf(*Handle("HeadDummy")), nullptr);

    Game::DummyController* hand = Handle("LeftHandDummy");
    Game::DummyViewElement* marker = MarkerOf(*hand);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetImage()->GetSprite()->name, "dummy_marker_limb");
    Hold(*hand, hand->GetTransform().Position() + glm::vec3(0.2f, 0.2f, 0));
    EXPECT_EQ(marker->GetImage()->GetSprite()->name, "dummy_marker_limb_held");
    // The handle's world point becomes a viewport point of the game camera, and its x and y are
    // then turned into a world point by the UI camera. The depth is replaced by 0, since distance
    // from the game camera means nothing to the UI.
    const glm::vec3 viewport = cameras->GameCamera()->WorldToViewportPoint(hand->GetTransform().Position());
    const glm::vec3 expected = uiCamera->ViewportToWorldPoint({viewport.x, viewport.y, 0});
    EXPECT_NEAR(glm::distance(marker->GetTransform().Position(), expected), 0.0f, 1e-4f);
    Lift();
    EXPECT_EQ(marker->GetImage()->GetSprite()->name, "dummy_marker_limb");

    hand->SetDummyActive(false);
    // The marker is only switched off, not destroyed: the same pointer is used again when the
    // handle comes back.
    EXPECT_FALSE(marker->GetSceneObject().ActiveSelf());
    hand->SetDummyActive(true);
    EXPECT_TRUE(marker->GetSceneObject().ActiveSelf());

    view->HideWidget(true);
    EXPECT_TRUE(view->Elements().empty());
}

TEST_F(DummyViewTest, AHideBeforeTheTemplateArrivesBuildsNothing)
{
    view->ShowWidget(nullptr, true);
    // No frame passes between show and hide, so the hide comes before the template can be used.
    // The five frames that follow give a late arrival the chance to build something.
    view->HideWidget(true);
    engine.StepFrames(5);
    EXPECT_TRUE(view->Elements().empty());
    // Inactive objects are searched as well, so a marker that was built and merely hidden would
    // also be found.
    EXPECT_EQ(view->GetSceneObject().GetComponentsInChildren<Game::DummyViewElement>(true).size(), 0u);
}

TEST_F(DummyViewTest, MarkersTornDownWithTheHudListenToNothing)
{
    view->ShowWidget(nullptr, true);
    ASSERT_TRUE(engine.StepUntil([&] { return !view->Elements().empty(); }, 10));
    engine::Destroy(&view->GetSceneObject());
    // Gives the teardown a frame to finish before the handle raises its events.
    engine.Step();
    // Heard by a destroyed marker, these would touch freed objects.
    Game::DummyController* hand = Handle("LeftHandDummy");
    hand->SetDummyActive(false);
    hand->SetDummyActive(true);
    Hold(*hand, hand->GetTransform().Position() + glm::vec3(0.2f, 0.2f, 0));
    Lift();
    // The main check is that the calls above complete; this one confirms that the handle still
    // works without its markers.
    EXPECT_TRUE(hand->IsActive());
}

} // namespace
