/*
 * Runs the transform, layer and animation event helpers on real scene objects in a live engine.
 * Each test starts from a fresh parent object and hangs its own children under it. Work that is
 * spread over frames is driven by explicit steps or updates, so a test decides when a deferred
 * destroy, a rotation or a clip event takes place.
 */
#include "framework/helpers/GiftAnimatorEventListener.h"
#include "framework/helpers/Layers.h"
#include "framework/helpers/RepositionTransformsJob.h"
#include "framework/helpers/RotateTransform.h"
#include "framework/helpers/TransformExtension.h"
#include "framework/helpers/TransformTools.h"

#include "engine/EngineComponents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"
#include "engine/rendering/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace Orvex::Core::Utils;
using Modules::Core::Modules::Scripts::Extensions::Layers;

namespace {

// Added in code only, so a copy cannot carry it.
class Unlisted : public engine::Component {};

// Gives each test an engine, a log capture and an empty parent. Members are initialised in the
// order of declaration, so the engine already exists when the parent is created and must stay
// above it.
class TransformHelpersTest : public ::testing::Test {
protected:
    // The child is attached under the parent at once, so the order of calls is the sibling order.
    // The active flag is set last, after the camera has been added.
    engine::SceneObject* Child(const char* name, bool active = true, bool camera = false)
    {
        engine::SceneObject* child = engine::SceneObject::Create(name, &parent->GetTransform());
        if (camera) child->AddComponent<engine::Camera>();
        child->SetActive(active);
        return child;
    }

    engine::Engine engine;
    engine::LogCapture log;
    engine::SceneObject* parent = engine::SceneObject::Create("Parent");
};

TEST_F(TransformHelpersTest, AddChildPlacesAnActiveCopyWithTheOriginalsLocalPose)
{
    engine::RegisterEngineComponents();
    engine::SceneObject* cell = engine::SceneObject::Create("Cell");
    cell->GetTransform().SetLocalPosition({1, 2, 3});
    cell->GetTransform().SetLocalEulerAngles({0, 90, 0});
    cell->GetTransform().SetLocalScale({2, 2, 2});
    auto* camera = cell->AddComponent<engine::Camera>();
    // The original is switched off so that the active flag checked on the copy can only come from
    // AddChild.
    cell->SetActive(false);

    engine::Camera* added = TransformExtension::AddChild<engine::Camera>(parent->GetTransform(), camera);
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added, camera);
    const engine::Transform& placed = added->GetTransform();
    EXPECT_EQ(placed.Parent(), &parent->GetTransform());
    EXPECT_TRUE(added->GetSceneObject().ActiveSelf());
    EXPECT_EQ(placed.LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(placed.LocalScale(), glm::vec3(2, 2, 2));
    EXPECT_NEAR(placed.LocalEulerAngles().y, 90.0f, 1e-3f);

    // The component type is not registered, so the copy of the cell lacks it and AddChild has
    // nothing to return. The child count at the end of the test shows that this failed copy does
    // not stay under the parent.
    auto* unlisted = cell->AddComponent<Unlisted>();
    EXPECT_EQ(TransformExtension::AddChild<Unlisted>(parent->GetTransform(), unlisted), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "TransformExtension: AddChild(): the copy of 'Cell' has no"));
    EXPECT_EQ(TransformExtension::AddChild<engine::Camera>(parent->GetTransform(), nullptr), nullptr);
    // The handle is taken while the camera still lives and the cell is destroyed afterwards, so
    // AddChild receives a reference that has gone stale rather than one that was null from the
    // start.
    const engine::Ref<engine::Camera> gone(camera);
    engine.DestroyImmediate(*cell);
    EXPECT_EQ(TransformExtension::AddChild<engine::Camera>(parent->GetTransform(), gone), nullptr);
    EXPECT_EQ(parent->Children().size(), 1u);
}

TEST_F(TransformHelpersTest, ChildListsKeepSiblingOrderAndReadOnlyTheirOwnActiveFlag)
{
    engine::SceneObject* first = Child("First", true, true);
    Child("Plain");
    engine::SceneObject* off = Child("Off", false, true);
    engine::SceneObject* last = Child("Last", true, true);
    // This camera sits one level too deep and must not appear, since the lists look at direct
    // children only.
    engine::SceneObject* grandchild = engine::SceneObject::Create("Grandchild", &first->GetTransform());
    grandchild->AddComponent<engine::Camera>();

    const auto all = TransformExtension::GetAllChildrenList<engine::Camera>(parent->GetTransform());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(&all[0]->GetSceneObject(), first);
    EXPECT_EQ(&all[1]->GetSceneObject(), off);
    EXPECT_EQ(&all[2]->GetSceneObject(), last);

    // With the parent off, no child is active in the hierarchy. Two results are still expected,
    // First and Last, because only each child's own flag counts.
    parent->SetActive(false); // children keep their own flags
    const auto active = TransformExtension::GetActiveChildren<engine::Camera>(parent->GetTransform());
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(&active[1]->GetSceneObject(), last);
}

TEST_F(TransformHelpersTest, RemoveAllChildrenSwitchesThemOffAndDestroysThemAtTheEndOfTheFrame)
{
    // Objects about to be destroyed are held through handles, which turn false once their target
    // is gone. A raw pointer could not be tested after the step.
    const engine::Ref<engine::SceneObject> first(Child("First"));
    engine::SceneObject* kept = Child("Kept");
    const engine::Ref<engine::SceneObject> last(Child("Last"));

    TransformTools::RemoveAllChildren(parent->GetTransform(), kept);
    // The handles still resolve here: the children are already switched off, but they are
    // destroyed only during the step below.
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(last->ActiveSelf());
    EXPECT_TRUE(kept->ActiveSelf());
    engine.Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(last);
    ASSERT_EQ(parent->Children().size(), 1u);
    EXPECT_EQ(parent->Children().front().get(), kept);
}

TEST_F(TransformHelpersTest, LayerGoesOnEveryDescendantInactiveOnesToo)
{
    engine::SceneObject* off = Child("Off", false);
    // Placed below an inactive child, so the layer reaches it only if the walk goes through
    // objects that are switched off.
    engine::SceneObject* deep = engine::SceneObject::Create("Deep", &off->GetTransform());
    Layers::SetLayerOnAll(*parent, Layers::UI_INDEX());
    EXPECT_EQ(Layers::UI_INDEX(), 5);
    EXPECT_EQ(parent->Layer(), 5);
    EXPECT_EQ(off->Layer(), 5);
    EXPECT_EQ(deep->Layer(), 5);
    EXPECT_EQ(Layers::HOURGLASS_BALL_INDEX(), -1);
}

TEST_F(TransformHelpersTest, RotateTransformSpinsAboutItsOwnUpAxisOnScaledTime)
{
    // A quarter turn about x lays the object's own up axis along world z. A spin about the world's
    // up axis would carry it away from there, so the check on up tells the two apart.
    parent->GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto* spinner = parent->AddComponent<RotateTransform>();
    spinner->SetRotationSpeed(90.0f);
    // Sixty frames come to about one second, so 90 degrees per second makes about a quarter turn
    // and forward ends near world x. The wide tolerance of 0.03 allows for a total that is not
    // exact.
    engine.StepFrames(60);
    const glm::vec3 up = parent->GetTransform().Up();
    EXPECT_NEAR(up.z, 1.0f, 1e-4f); // own up stays put while the object turns about it
    EXPECT_NEAR(glm::dot(parent->GetTransform().Forward(), glm::vec3(1, 0, 0)), 1.0f, 0.03f);

    // With the time scale at zero the frames still run but add no angle, so the rotation must stay
    // exactly equal.
    engine.Time().SetTimeScale(0.0f);
    const glm::quat held = parent->GetTransform().LocalRotation();
    engine.StepFrames(10);
    EXPECT_EQ(parent->GetTransform().LocalRotation(), held);
}

TEST_F(TransformHelpersTest, RepositionJobPlacesEachTransformAtItsTargetInTheParentsSpace)
{
    engine::SceneObject* first = Child("First");
    engine::SceneObject* second = Child("Second");
    RepositionTransformsJob job;
    // The scale acts on a target before the translation does: (1, 2, 3) doubles to (2, 4, 6) and
    // then moves by 10 along x to (12, 4, 6).
    job.ParentLocalToWorldMatrix = glm::scale(glm::translate(glm::mat4(1.0f), {10, 0, 0}), glm::vec3(2.0f));
    // One target for two transforms, so the second has no entry at its index. The job must log the
    // mismatch and still place the first.
    job.TargetPositions = {{1, 2, 3}};

    const std::vector<engine::Transform*> transforms{&first->GetTransform(), &second->GetTransform()};
    job.Run(transforms);
    EXPECT_EQ(first->GetTransform().Position(), glm::vec3(12, 4, 6));
    EXPECT_EQ(second->GetTransform().Position(), glm::vec3(0)) << "a transform without a target is left alone";
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "2 transforms for 1 target positions"));
}

TEST_F(TransformHelpersTest, TheGiftClipsEndEventReachesTheListenersSubscribers)
{
    // The clip lasts one second and carries two events. Sparkle at 0.5 is there to show that
    // another event does not count as the finish.
    std::string error;
    auto graph = engine::AnimatorGraph::FromJson(nlohmann::ordered_json::parse(R"({"layers": [{"name": "L", "states": [
        {"name": "open", "length": 1, "events": [{"time": 0.5, "function": "Sparkle"}, {"time": 1, "function": "OnGiftOpenFinished"}]}]}]})"),
        error);
    ASSERT_TRUE(graph) << error;
    auto* animator = parent->AddComponent<engine::Animator>();
    animator->SetGraph(std::make_shared<const engine::AnimatorGraph>(std::move(*graph)));
    auto* listener = parent->AddComponent<Orvex::Modules::Gift::GiftAnimatorEventListener>();
    int finished = 0;
    listener->OnGiftOpenFinishedEvent.Add([&finished] { ++finished; });

    animator->Update(0.0f);
    // At 0.6 the clip has passed Sparkle only. The next update brings it to 1.2, past the event at
    // 1, which must fire exactly once.
    animator->Update(0.6f);
    EXPECT_EQ(finished, 0);
    animator->Update(0.6f);
    EXPECT_EQ(finished, 1);
}

} // namespace
