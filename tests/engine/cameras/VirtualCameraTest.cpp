/*
 * Checks how a CameraBrain picks among virtual cameras and passes the winner's position and lens
 * on to the real camera beside it, and how a TargetGroup finds its centre and radius and is framed
 * by a camera that follows it. Changes to priorities, enabled states or members are followed by an
 * engine step before the outcome is read.
 */
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/ICameraLiveListener.h"
#include "engine/cameras/TargetGroup.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"
#include "engine/rendering/Camera.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Counts how often its camera goes live, so a test can tell one call per take-over from one call
// per frame.
class LiveCounter : public Behaviour, public ICameraLiveListener {
public:
    void OnCameraLive() override { ++lives; }
    int lives = 0;
};

class VirtualCameraTest : public ::testing::Test {
protected:
    VirtualCamera* MakeCamera(const std::string& name, int priority, const glm::vec3& position = {0, 0, 0})
    {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* camera = object->AddComponent<VirtualCamera>();
        camera->SetPriority(priority);
        return camera;
    }

    Transform& MakePoint(const glm::vec3& position)
    {
        Transform& point = SceneObject::Create("Point")->GetTransform();
        point.SetPosition(position);
        return point;
    }

    // Declaration order matters here: the engine must exist before the objects are created, and
    // the game camera before the brain is added to its object.
    LogCapture log;
    Engine engine;
    Camera* gameCamera = SceneObject::Create("GameCamera")->AddComponent<Camera>();
    CameraBrain* brain = gameCamera->GetSceneObject().AddComponent<CameraBrain>();
};

TEST_F(VirtualCameraTest, TheBrainTakesTheHighestPriorityAndTheNewestAmongEquals)
{
    VirtualCamera* low = MakeCamera("Low", 5, {1, 0, 0});
    VirtualCamera* high = MakeCamera("High", 20, {2, 0, 0});
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    EXPECT_EQ(gameCamera->GetTransform().Position(), glm::vec3(2, 0, 0));

    // Ties with High at 20 and wins because it was made later.
    VirtualCamera* equal = MakeCamera("Equal", 20, {3, 0, 0});
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), equal);

    // With Equal switched off and High lowered to 1, Low's priority of 5 is the highest left.
    equal->SetEnabled(false);
    high->SetPriority(1);
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);
    EXPECT_EQ(gameCamera->GetTransform().Position(), glm::vec3(1, 0, 0));
}

TEST_F(VirtualCameraTest, ListenersHearOncePerTakeOverAndTheLensIsHandedOn)
{
    VirtualCamera* first = MakeCamera("First", 10);
    VirtualCamera* second = MakeCamera("Second", 5);
    auto* counter = first->GetSceneObject().AddComponent<LiveCounter>();
    first->AddLiveListener(*counter);
    first->SetFieldOfView(40.0f);
    first->SetOrthographicSize(3.0f);
    // First stays live for three frames, yet its listener is told once.
    engine.StepFrames(3);
    EXPECT_EQ(counter->lives, 1);
    EXPECT_FLOAT_EQ(gameCamera->FieldOfView(), 40.0f);
    EXPECT_FLOAT_EQ(gameCamera->OrthographicSize(), 3.0f);

    second->SetPriority(50);
    engine.Step();
    // Second took over at 50 and now drops below First's 10, so First goes live again and its
    // count reaches 2.
    second->SetPriority(0);
    engine.Step();
    EXPECT_EQ(counter->lives, 2);

    // Only listeners can listen.
    first->AddLiveListener(*brain);
    // The brain is a component but no ICameraLiveListener, so adding it is reported as an error.
    EXPECT_TRUE(log.Contains(Log::Level::Error, "does not listen for a camera going live"));
}

TEST_F(VirtualCameraTest, AGroupHoldsEachTargetOnceAndSitsAtItsWeightedCentre)
{
    auto* group = SceneObject::Create("Group")->AddComponent<TargetGroup>();
    Transform& a = MakePoint({0, 0, 0});
    Transform& b = MakePoint({4, 0, 0});
    group->AddMember(a, 3.0f, 1.0f);
    group->AddMember(b, 1.0f, 2.0f);
    // Adding a member a second time changes nothing: the weight stays 3 and does not become 9.
    group->AddMember(a, 9.0f, 9.0f);
    ASSERT_EQ(group->Targets().size(), 2u);
    EXPECT_FLOAT_EQ(group->Targets()[0].weight, 3.0f);

    engine.Step();
    // The weighted centre on x is (3 * 0 + 1 * 4) / (3 + 1) = 1.
    EXPECT_EQ(group->GetTransform().Position(), glm::vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(group->Radius(), 5.0f); // b's sphere reaches 3 + 2 from the centre

    group->RemoveMember(a);
    engine.Step();
    // With one member left, its own position is the centre.
    EXPECT_EQ(group->GetTransform().Position(), glm::vec3(4, 0, 0));
    EXPECT_EQ(group->FindMember(a), -1);
}

TEST_F(VirtualCameraTest, AFollowedGroupIsFramedWithEveryMembersSphereInView)
{
    auto* group = SceneObject::Create("Group")->AddComponent<TargetGroup>();
    // The spheres differ in size and lie off centre on different sides, so a framing that looked
    // at positions alone could cut one off.
    const std::vector<std::pair<glm::vec3, float>> members{{{-3, 0, 0}, 1.0f}, {{5, 1, 0}, 2.0f}, {{0, 4, 1}, 0.5f}};
    for (const auto& [position, radius] : members) group->AddMember(MakePoint(position), 1.0f, radius);
    VirtualCamera* shot = MakeCamera("Shot", 10);
    shot->SetFollow(&group->GetTransform());
    shot->SetLookAt(&group->GetTransform());
    engine.Step();

    // Checks the left, right, upper and lower edge of each sphere. In the viewport, x and y from 0
    // to 1 are inside the picture, and a positive z lies in front of the camera.
    for (const auto& [position, radius] : members)
        for (const glm::vec3& edge : {glm::vec3(radius, 0, 0), glm::vec3(-radius, 0, 0), glm::vec3(0, radius, 0), glm::vec3(0, -radius, 0)}) {
            const glm::vec3 viewport = gameCamera->WorldToViewportPoint(position + edge);
            EXPECT_GT(viewport.z, 0.0f);
            EXPECT_GE(viewport.x, 0.0f);
            EXPECT_LE(viewport.x, 1.0f);
            EXPECT_GE(viewport.y, 0.0f);
            EXPECT_LE(viewport.y, 1.0f);
        }
    // The shot looks straight at the centre, along its offset.
    EXPECT_NEAR(glm::dot(gameCamera->GetTransform().Forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-5f);
}

} // namespace
} // namespace engine
