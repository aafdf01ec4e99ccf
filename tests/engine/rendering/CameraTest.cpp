/*
 * Checks how a camera maps points between world, viewport and screen space, and how the main
 * camera is found. The fixture's constructor builds one tagged camera at (0, 1, -10) that draws
 * into a 200 by 100 texture, so the tests start from an aspect of 2 and a view axis running along
 * +z at height 1. They then change the projection, target texture or enabled state of that one
 * camera and read the mapping again.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/ui/Device.h"

#include "tests/support/GlmExpect.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::ExpectNear;

namespace {

class CameraTest : public ::testing::Test {
protected:
    CameraTest()
    {
        SceneObject* object = SceneObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->GetTransform().SetPosition({0, 1, -10});
        camera = object->AddComponent<Camera>();
        camera->SetTargetTexture(std::make_shared<RenderTexture>(200, 100));
    }

    // Members are built before the constructor body runs, so the engine already exists when the
    // scene object is created there.
    Engine engine;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, PerspectiveProjectionRoundTrips)
{
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    const glm::vec3 centre = camera->WorldToViewportPoint({0, 1, 0});
    ExpectNear(centre, {0.5f, 0.5f, 10.0f});
    // The top edge of a 60° view at depth 10 is tan(30°) × 10 above the axis.
    ExpectNear(camera->WorldToViewportPoint({0, 1 + std::tan(glm::radians(30.0f)) * 10.0f, 0}), {0.5f, 1.0f, 10.0f});
    for (const glm::vec3 world : {glm::vec3(3, -2, 4), glm::vec3(-1, 5, 20)})
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world, 1e-3f);
    // The point lies on the view axis, so it lands at half of 200 and half of 100; z carries the
    // distance from the camera, 10.
    ExpectNear(camera->WorldToScreenPoint({0, 1, 0}), {100, 50, 10});
}

TEST_F(CameraTest, ScreenRaysStartOnTheNearPlane)
{
    const Ray centre = camera->ScreenPointToRay({100, 50});
    ExpectNear(centre.origin, {0, 1, -10 + camera->NearClipPlane()});
    ExpectNear(centre.direction, {0, 0, 1});
    const Ray corner = camera->ViewportPointToRay({1, 1});
    ExpectNear(corner.GetPoint(1.0f) - corner.origin, corner.direction);
    EXPECT_GT(corner.direction.x, 0.0f);
    EXPECT_GT(corner.direction.y, 0.0f);

    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.0f);
    // The orthographic size is half the view height: the top edge is 1 + 2 = 3 and the right edge
    // 2 × 2 = 4, so (4, 3) is the viewport's upper right corner.
    ExpectNear(camera->WorldToViewportPoint({4, 3, 0}), {1.0f, 1.0f, 10.0f});
    const Ray parallel = camera->ViewportPointToRay({1, 1});
    ExpectNear(parallel.direction, {0, 0, 1});
    ExpectNear(parallel.origin, {4, 3, -10 + camera->NearClipPlane()});
}

TEST_F(CameraTest, WithoutATextureTheScreenIsTheDevices)
{
    camera->SetTargetTexture(nullptr);
    EXPECT_EQ(camera->PixelWidth(), Device::ScreenWidth());
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, OverlayStacksHoldEachCameraOnce)
{
    auto* overlay = SceneObject::Create("UI")->AddComponent<Camera>();
    overlay->SetRenderType(CameraRenderType::Overlay);
    camera->AddToStack(*overlay);
    camera->AddToStack(*overlay);
    ASSERT_EQ(camera->CameraStack().size(), 1u);
    camera->RemoveFromStack(*overlay);
    EXPECT_TRUE(camera->CameraStack().empty());
}

} // namespace
