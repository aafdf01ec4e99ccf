/*
 * Fits models into the border box of a UI3DObject holder and measures the outcome in world space.
 * A placement clears the holder, scales the model to the border, centres it there and returns its
 * transform, or null if there is nothing to show. The fixture's model is 2 units wide and its
 * border 1, so a factor of 0.5 runs through the expected values. A removed object is switched off
 * at once and destroyed on the next engine step, which decides where Step has to stand in the
 * tests.
 */
#include "GameTypes.h"
#include "framework/helpers/SceneObjectTools.h"
#include "modules/ui3d/UI3DObject.h"

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

using namespace Orvex::Modules::UI;
using engine::Bounds;
using Orvex::Core::Utils::SceneObjectTools::GetObjectBounds;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f)
{
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

// The defaults leave a placement as it is, with a scale of one and no rotation of its own, so a
// test sets just the fields it is about.
struct View : IItemView {
    float scale = 1.0f;
    bool overrides = false;
    glm::vec3 rotation{0.0f};
    float MultipleScale() const override { return scale; }
    bool NeedOverrideRotation() const override { return overrides; }
    glm::vec3 OverrideRotation() const override { return rotation; }
};

// A failure is reported with EXPECT because ASSERT returns without a value and so cannot be used
// in a function that returns one. The caller then gets the null template.
std::shared_ptr<engine::Template> MakeTemplate(const std::string& json)
{
    std::string error;
    auto made = engine::Template::Create(nlohmann::ordered_json::parse(json), nullptr, error);
    EXPECT_TRUE(made) << error;
    return made;
}

// A holder at (5, 0, 0) whose border is a unit box one unit above it.
class UI3DObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The templates below name components by type, so the types have to be registered first.
        Pinfray::RegisterGameTypes();
        holderTemplate = MakeTemplate(R"({"name": "Holder", "transform": {"position": [5, 0, 0]},
            "components": [{"$type": "Orvex.Modules.UI.UI3DObject, Pinfray",
                            "m_BorderBounds": {"center": [0, 1, 0], "size": [1, 1, 1]}}]})");
        // A model twice as tall and as wide as the border, standing on its origin.
        model = MakeTemplate(R"({"name": "Statue", "transform": {"scale": [1, 1, 1]},
            "components": [{"$type": "Engine.MeshFilter, Engine", "m_Mesh": {"vertices": [[-1, 0, -1], [1, 2, 1]], "triangles": []}},
                           {"$type": "Engine.MeshRenderer, Engine"}]})");
        empty = MakeTemplate(R"({"name": "Empty"})");
        holder = holderTemplate->Instantiate()->GetComponent<UI3DObject>();
    }

    // Goes through the holder's transform, so it follows the holder. For the fixture's holder at
    // (5, 0, 0) it gives (5, 1, 0).
    glm::vec3 BorderCentre() const { return holder->GetTransform().TransformPoint({0, 1, 0}); }

    engine::Engine engine;
    engine::LogCapture log;
    std::shared_ptr<engine::Template> holderTemplate;
    std::shared_ptr<engine::Template> model;
    std::shared_ptr<engine::Template> empty;
    UI3DObject* holder = nullptr;
};

TEST_F(UI3DObjectTest, AModelTwiceTheBordersSizeIsHalvedAndCentredOnIt)
{
    // The border is 1 wide and the model 2, so the fitted scale is 1 / 2 = 0.5. NewObjectBounds
    // keeps the size from before fitting, 2, while the bounds measured afterwards are 1.
    engine::Transform* placed = holder->Setup(model.get());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Parent(), &holder->GetTransform());
    ExpectNear(placed->LocalScale(), glm::vec3(0.5f));
    ExpectNear(holder->NewObjectBounds().size, {2, 2, 2});
    const Bounds shown = GetObjectBounds(placed->GetSceneObject());
    ExpectNear(shown.center, BorderCentre());
    ExpectNear(shown.size, {1, 1, 1});
}

TEST_F(UI3DObjectTest, FittingFollowsTheHoldersScaleAndAngles)
{
    // The turns are multiples of 90 degrees, so the axis-aligned bounds do not grow with them and
    // the sizes can be compared directly. The holder's scale of 2 doubles the border's size and
    // its distance from the holder.
    auto turned = MakeTemplate(R"({"name": "Holder", "transform": {"position": [0, 2, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
        "components": [{"$type": "Orvex.Modules.UI.UI3DObject, Pinfray",
                        "m_BorderBounds": {"center": [1, 0, 0], "size": [1, 1, 1]}, "m_EulerAngles": [0, 180, 0]}]})");
    holder = turned->Instantiate()->GetComponent<UI3DObject>();
    engine::Transform* placed = holder->Setup(model.get());
    ASSERT_NE(placed, nullptr);
    ExpectNear(holder->LastEulerAngles(), {0, 180, 0});
    const Bounds shown = GetObjectBounds(placed->GetSceneObject());
    ExpectNear(shown.center, holder->GetTransform().TransformPoint({1, 0, 0}));
    ExpectNear(shown.size, {2, 2, 2}); // the border is two units wide in the world
}

TEST_F(UI3DObjectTest, EveryPlacementClearsTheHolderAndNoTemplateGivesNone)
{
    const engine::Ref<engine::Transform> first(holder->Setup(model.get()));
    EXPECT_EQ(holder->Setup(static_cast<const engine::Template*>(nullptr)), nullptr);
    // Still readable here because the old model has just been switched off; it is destroyed by the
    // step that follows.
    EXPECT_FALSE(first->GetSceneObject().ActiveSelf());
    engine.Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(holder->GetSceneObject().Children().empty());

    // Clears through ClearModel alone, with no placement involved.
    holder->Setup(model.get());
    holder->ClearModel();
    engine.Step();
    EXPECT_TRUE(holder->GetSceneObject().Children().empty());
}

TEST_F(UI3DObjectTest, PlacingAChildOfTheHolderKeepsIt)
{
    holder->Setup(model.get()); // another child
    engine::SceneObject* existing = model->Instantiate(&holder->GetTransform());
    // The model placed before is removed while this one, though also a child, stays, which leaves
    // one child in the end. It is then fitted like a new model.
    engine::Transform* placed = holder->Setup(existing);
    ASSERT_EQ(placed, &existing->GetTransform());
    engine.Step();
    ASSERT_TRUE(engine::Ref<engine::SceneObject>(existing));
    EXPECT_TRUE(existing->ActiveSelf());
    EXPECT_EQ(holder->GetSceneObject().Children().size(), 1u);
    ExpectNear(GetObjectBounds(*existing).center, BorderCentre());

    View view;
    // The same must hold for SetupInstance when the object is already in place from the call
    // before.
    EXPECT_EQ(holder->SetupInstance(existing, view), &existing->GetTransform());
    engine.Step();
    EXPECT_TRUE(existing->ActiveSelf());
}

TEST_F(UI3DObjectTest, AnInstanceTakesTheViewsScaleAndRotation)
{
    engine::SceneObject* statue = model->Instantiate();
    statue->GetTransform().SetLocalScale({3, 3, 3});
    View view;
    view.scale = 2.0f;
    view.overrides = true;
    view.rotation = {0, 45, 0};
    // The border's centre is 1 above the holder, and the model's centre, 1 above its origin, drops
    // to 0.5 when fitted. The model therefore sits at 1 - 0.5 = 0.5. Counting the view's factor of
    // two as well would give 1 - 1 = 0. The turn about y leaves this height alone.
    engine::Transform* placed = holder->SetupInstance(statue, view);
    ASSERT_NE(placed, nullptr);
    ExpectNear(placed->LocalScale(), glm::vec3(1.0f)); // one, fitted by 0.5, times two
    ExpectNear(placed->LocalEulerAngles(), {0, 45, 0}, 1e-3f);
    // Centring counts the fitted scale only.
    ExpectNear(placed->LocalPosition(), {0, 0.5f, 0});
}

TEST_F(UI3DObjectTest, AModelThatShowsNothingIsDestroyedAndGivesNone)
{
    EXPECT_EQ(holder->Setup(empty.get()), nullptr);
    // Setup gives up on an empty template without this error; the message expected further down
    // comes from SetupInstance.
    EXPECT_FALSE(log.Contains(engine::Log::Level::Error, "Not found any renderer"));

    engine::SceneObject* bare = empty->Instantiate();
    // Watches the object past the step that destroys it; bare itself may be used only before that
    // step.
    const engine::Ref<engine::SceneObject> watched(bare);
    EXPECT_EQ(holder->SetupInstance(bare, View{}), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Not found any renderer on Empty - so just remove it"));
    EXPECT_FALSE(bare->ActiveSelf());
    engine.Step();
    EXPECT_FALSE(watched);
    EXPECT_TRUE(holder->GetSceneObject().Children().empty());
}

} // namespace
