/*
 * Checks the small preview cameras that frame fighters and hazards: which followers are switched
 * on, how their boxes are framed together, and how pictures are given out and taken back. Boxes
 * come from markers or are handed to a follower directly; the manager then merges their vertical
 * extent while bounds calculation is on, and the followers move their cameras to fit. The manager
 * belongs to the game camera rig made by the base fixture.
 */
#include "CameraFixture.h"

#include "game/cameras/silhouettes/CameraSilhouetteFollower.h"
#include "game/cameras/silhouettes/DamagingObjectsSilhouetteBounds.h"
#include "game/cameras/silhouettes/SilhouetteCamerasManager.h"
#include "game/cameras/silhouettes/SilhouetteWidget.h"

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/ui/RectTransform.h"

using namespace camera_testing;

namespace {

using Settings = Game::CameraSilhouetteFollower::CameraSilhouetteFollowerSettings;

// Binds the cameras manager in the container before a test instantiates markers or widgets, since
// these are created with that container's services. The follower list is copied from the manager
// once, and its order is what the index arguments below refer to.
class SilhouetteTest : public CameraTest {
protected:
    SilhouetteTest()
    {
        auto* cameras = gameCameras->GetComponent<Game::CamerasManager>();
        container.Bind<Game::CamerasManager>().FromInstance(cameras);
        manager = cameras->SilhouetteCamerasManager();
        followers = manager->AllCameraSilhouetteFollower();
    }

    Game::CameraSilhouetteFollower& Follower(std::size_t index) const { return *followers[index].Get(); }
    bool Active(std::size_t index) const { return Follower(index).GetSceneObject().ActiveSelf(); }

    // A marker on a unit box collider, with the given fields.
    Game::DamagingObjectsSilhouetteBounds* MakeMarker(const glm::vec3& position, const nlohmann::ordered_json& fields = {})
    {
        // The collider reference is written as the name "Hazard", so it must match the name given
        // to the object below.
        nlohmann::ordered_json marker{{"$type", "Game.DamagingObjectsSilhouetteBounds, Pinfray"}, {"m_boxCollider", {{"component", "Hazard"}}}};
        for (const auto& [key, value] : fields.items()) marker[key] = value;
        engine::SceneObject* object = Instantiate({{"name", "Hazard"}, {"components", {{{"$type", "Engine.BoxCollider, Engine"}}, marker}}});
        object->GetTransform().SetPosition(position);
        return object->GetComponent<Game::DamagingObjectsSilhouetteBounds>();
    }

    engine::SceneObject* Instantiate(const nlohmann::ordered_json& document)
    {
        std::string error;
        variants.push_back(engine::Template::Create(document, &engine.Extension<engine::AssetStore>().Catalogue(), error));
        EXPECT_TRUE(variants.back()) << error;
        return variants.back()->Instantiate(container);
    }

    // A live preview of the given boxes on follower `index`, with a square picture.
    void Preview(std::size_t index, std::vector<engine::Bounds> boxes)
    {
        Game::CameraSilhouetteFollower& follower = Follower(index);
        follower.GetSceneObject().SetActive(true);
        // The box is set and the picture made before the camera is switched on; 100 by 100 gives
        // an aspect ratio of 1.
        follower.SetupTargets(std::move(boxes));
        manager->SetSilhouetteCamera(follower.Camera(), 100, 100);
        follower.Camera()->SetEnabled(true);
    }

    Game::SilhouetteCamerasManager* manager = nullptr;
    std::vector<engine::Ref<Game::CameraSilhouetteFollower>> followers;
};

} // namespace

TEST_F(SilhouetteTest, OnlyTheFirstMarkedEnemiesGetAPreview)
{
    ASSERT_EQ(followers.size(), 4u);
    for (std::size_t i = 0; i < followers.size(); ++i) EXPECT_FALSE(Active(i)) << "followers start off";
    // A fourth enemy is one more than the three enemy followers, the last of the four being kept
    // for hazards.
    enemies.push_back(MakeFighter<Game::Enemy>("Enemy3", {9, 0, 0}));
    // The unmarked enemy takes the second place in the list and leaves that follower off; enemy 2
    // does not move up into it.
    enemies[1] = Instantiate({{"name", "Unmarked"}, {"components", {{{"$type", "Game.Enemy, Pinfray"}, {"m_showOnPreview", false}}}}})
                     ->GetComponent<Game::Enemy>();
    manager->SetupEnemies({enemies.begin(), enemies.end()});
    EXPECT_TRUE(Active(0));
    EXPECT_FALSE(Active(1)) << "not marked for preview";
    EXPECT_TRUE(Active(2));
    EXPECT_FALSE(Active(3)) << "the hazards' follower is no enemy's";
}

TEST_F(SilhouetteTest, TheFirstOverridingMarkerGivesTheHazardsPreviewItsSettings)
{
    const auto overriding = [](float z) {
        return nlohmann::ordered_json{{"m_isOverrideFollowerSettings", true},
            {"m_overrideCameraSilhouetteFollowerSettings", {{"PosOffset", {0, 0, z}}, {"LookOffset", {0, 0, 0}}}}};
    };
    // The first marker overrides nothing and is passed over, the second gives -7, and the third's
    // -9 comes too late.
    manager->SetupDamagingObjects({MakeMarker({0, 0, 0}), MakeMarker({1, 0, 0}, overriding(-7)), MakeMarker({2, 0, 0}, overriding(-9))});
    EXPECT_TRUE(Active(3));
    EXPECT_FLOAT_EQ(Follower(3).Settings().PosOffset.z, -7.0f);
}

TEST_F(SilhouetteTest, ATurnedMarkersBoxKeepsAPositiveSize)
{
    Game::DamagingObjectsSilhouetteBounds* marker = MakeMarker({1, 2, 3});
    marker->GetTransform().SetEulerAngles({0, 0, 90});
    // Scaled to 2 by 1 and turned by 90 degrees, the local corners (-1, -0.5) and (1, 0.5) become
    // (0.5, -1) and (-0.5, 1). Subtracting them gives x = -1 and y = 2, so the size has to be made
    // absolute.
    marker->GetTransform().SetLocalScale({2, 1, 1});
    const engine::Bounds box = marker->WorldBounds();
    EXPECT_NEAR(box.center.x, 1.0f, 1e-5f);
    EXPECT_NEAR(box.size.x, 1.0f, 1e-5f);
    EXPECT_NEAR(box.size.y, 2.0f, 1e-5f);
}

TEST_F(SilhouetteTest, PreviewsShareTheVerticalExtentAndSettleAfterATenthOfASecond)
{
    // The boxes cover y from 0 to 2 and from 1 to 3, so the common extent is 0 to 3.
    Preview(0, {engine::Bounds{{0, 1, 0}, {1, 2, 1}}});
    Preview(1, {engine::Bounds{{5, 2, 0}, {1, 2, 1}}});
    manager->SetIsBoundsCalculating(true);
    engine.Step();
    EXPECT_FLOAT_EQ(Follower(0).LastTargetBounds().Max().y, 2.0f) << "the first frame frames each alone";
    EXPECT_EQ(manager->CommonBoundsY(), glm::vec2(0, 3));
    // The extent is gathered during the first step and used in the second, so two steps are needed
    // before both followers show it.
    engine.Step();
    for (std::size_t i : {0u, 1u}) {
        EXPECT_FLOAT_EQ(Follower(i).LastTargetBounds().Min().y, 0.0f);
        EXPECT_FLOAT_EQ(Follower(i).LastTargetBounds().Max().y, 3.0f);
    }
    // Framed, the box's two extreme corners span the picture.
    const engine::Camera& camera = *Follower(0).Camera();
    const engine::Bounds& box = Follower(0).LastTargetBounds();
    EXPECT_NEAR(camera.WorldToViewportPoint(box.Max()).y - camera.WorldToViewportPoint(box.Min()).y, 1.0f, 1e-4f);

    // Comparing change counts catches a small move that a check of positions within a tolerance
    // could miss.
    const std::uint32_t moves = Follower(0).GetTransform().ChangeCount();
    Follower(0).UpdateFollower(manager->CommonBoundsY());
    EXPECT_EQ(Follower(0).GetTransform().ChangeCount(), moves) << "a settled framing does not move";
}

TEST_F(SilhouetteTest, TheWidgetGivesItsCameraAPictureOfItsSizeAndStopsFramingAfterATenthOfASecond)
{
    Preview(0, {engine::Bounds{{0, 1, 0}, {1, 2, 1}}});
    auto* widget = LoadTemplate(SilhouetteWidgetId)->Instantiate(container)->GetComponent<Game::SilhouetteWidget>();
    // The width is rounded up, from 120.4 to 121, so the picture is not narrower than the widget;
    // a whole 80 stays 80.
    widget->GetComponent<engine::RectTransform>()->SetSizeDelta({120.4f, 80.0f});
    engine::Camera* camera = Follower(0).Camera();
    camera->SetEnabled(false);
    auto data = std::make_shared<Game::SilhouetteWidgetData>();
    data->Camera = camera;
    widget->ShowWidget(data, true);
    ASSERT_TRUE(camera->TargetTexture());
    EXPECT_EQ(camera->TargetTexture()->Width(), 121);
    EXPECT_EQ(camera->TargetTexture()->Height(), 80);
    EXPECT_TRUE(camera->TargetTexture()->HideAndDontSave());
    EXPECT_TRUE(camera->Enabled());
    EXPECT_TRUE(manager->IsBoundsCalculating());
    StepSeconds(0.1f + Step);
    EXPECT_FALSE(manager->IsBoundsCalculating());
    widget->HideWidget(true);
    EXPECT_FALSE(camera->Enabled());

    const std::size_t made = manager->SilhouetteRenderTextures().size();
    manager->SetSilhouetteCamera(camera, 0, 80);
    EXPECT_EQ(manager->SilhouetteRenderTextures().size(), made) << "a picture of no width gets no texture";

    widget->ShowWidget(std::make_shared<Game::SilhouetteWidgetData>(), true);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "a silhouette picture needs the silhouette cameras, a camera"));
}

TEST_F(SilhouetteTest, DisposeReleasesEveryTextureAndTheTrajectoryLayerJoinsAPreview)
{
    Preview(0, {engine::Bounds{{0, 1, 0}, {1, 2, 1}}});
    Preview(3, {engine::Bounds{{0, 1, 0}, {1, 2, 1}}});
    // A copy of the shared pointers keeps the textures alive past Dispose, which empties the
    // manager's own list, so they can still be asked whether they are created.
    const std::vector<std::shared_ptr<engine::RenderTexture>> textures = manager->SilhouetteRenderTextures();
    ASSERT_EQ(textures.size(), 2u);
    manager->AddCameraTrajectoryLayer(0);
    EXPECT_TRUE(Follower(0).Camera()->Renders(engine::Layers::NameToLayer("TrajectoryLine")));
    EXPECT_FALSE(Follower(1).Camera()->Renders(engine::Layers::NameToLayer("TrajectoryLine")));

    manager->Dispose();
    for (const auto& texture : textures) EXPECT_FALSE(texture->IsCreated());
    EXPECT_TRUE(manager->SilhouetteRenderTextures().empty());
    EXPECT_EQ(Follower(0).Camera()->TargetTexture(), nullptr);
    EXPECT_EQ(Follower(3).Camera()->TargetTexture(), nullptr);
    EXPECT_FALSE(Active(0));
}
