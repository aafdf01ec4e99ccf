/*
 * Places models under a CustomUI3DObject holder, which sets their position and angles but does not
 * fit their size. SetUp builds the holder and a Weapon template from JSON, with values unlike the
 * defaults so that what is kept and what is reset can be told apart. The tests pass in templates
 * to be copied as well as existing instances, then cover clearing, cloth and the final UI pose.
 * Removed objects disappear on an engine step, so checks for that come after Step.
 */
#include "GameTypes.h"
#include "modules/ui3d/CustomUI3DObject.h"

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/rendering/Cloth.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Orvex::Modules::UI;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected)
{
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "component " << i;
}

// Its values would show up at once if they were used: nine times the scale and a quarter turn
// about x.
struct NoView : IItemView {
    float MultipleScale() const override { return 9.0f; }
    bool NeedOverrideRotation() const override { return true; }
    glm::vec3 OverrideRotation() const override { return {90, 0, 0}; }
};

// The final stage's UI pose, as its config holds it.
struct TargetPose {
    // SetupUIFinalTargets accepts this local type, so it reads the pose by member name. Renaming a
    // member, odd spelling included, breaks the call.
    glm::vec3 Posiiton{0, -1, 2};
    glm::vec3 Rotation{0, 90, 0};
    float ScaleFactor = 0.25f;
};

class CustomUI3DObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the templates, which name their components by registered type.
        Pinfray::RegisterGameTypes();
        std::string error;
        const auto holderTemplate = engine::Template::Create(nlohmann::ordered_json::parse(R"({"name": "Holder",
            "transform": {"position": [0, 3, 0]},
            "components": [{"$type": "Orvex.Modules.UI.CustomUI3DObject, Pinfray", "m_EulerAngles": [0, 30, 0]}]})"), nullptr, error);
        ASSERT_TRUE(holderTemplate) << error;
        holder = holderTemplate->Instantiate()->GetComponent<CustomUI3DObject>();
        weapon = engine::Template::Create(nlohmann::ordered_json::parse(R"({"name": "Weapon",
            "transform": {"position": [4, 4, 4], "scale": [2, 2, 2]}})"), nullptr, error);
        ASSERT_TRUE(weapon) << error;
    }

    engine::Engine engine;
    engine::LogCapture log;
    CustomUI3DObject* holder = nullptr;
    std::shared_ptr<engine::Template> weapon;
};

TEST_F(CustomUI3DObjectTest, ModelsKeepTheirScaleAndSitOnTheHoldersOriginUnfitted)
{
    // The template's scale of 2 survives, its position of 4 on each axis is replaced by zero, and
    // the angles come from the holder's 30 degrees.
    engine::Transform* placed = holder->Setup(weapon.get());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Parent(), &holder->GetTransform());
    EXPECT_EQ(placed->LocalScale(), glm::vec3(2));
    EXPECT_EQ(placed->LocalPosition(), glm::vec3(0));
    ExpectNear(placed->LocalEulerAngles(), {0, 30, 0});
    ExpectNear(holder->LastEulerAngles(), {0, 30, 0});

    engine::SceneObject* loose = weapon->Instantiate();
    // SetupInstance resets this scale to 1, whereas Setup kept the template's own.
    loose->GetTransform().SetLocalScale({3, 3, 3});
    placed = holder->SetupInstance(loose, NoView{});
    EXPECT_EQ(placed->LocalScale(), glm::vec3(1)); // the view plays no part here
    ExpectNear(placed->LocalEulerAngles(), {0, 30, 0});
}

TEST_F(CustomUI3DObjectTest, NoTemplateGivesNoneAndAChildOfTheHolderIsKept)
{
    // A Ref turns false once its object is destroyed, so it can still be tested after the step,
    // when a plain pointer would dangle.
    const engine::Ref<engine::Transform> first(holder->Setup(weapon.get()));
    // The cast picks the template overload, since a bare nullptr would fit the one for scene
    // objects too. The holder is emptied even though nothing new is placed.
    EXPECT_EQ(holder->Setup(static_cast<const engine::Template*>(nullptr)), nullptr);
    engine.Step();
    EXPECT_FALSE(first);

    // Already a child of the holder, so the clearing that goes with a placement has to spare it,
    // through Setup and SetupInstance alike.
    engine::SceneObject* existing = weapon->Instantiate(&holder->GetTransform());
    EXPECT_EQ(holder->Setup(existing), &existing->GetTransform());
    holder->SetupInstance(existing, NoView{});
    engine.Step();
    ASSERT_TRUE(engine::Ref<engine::SceneObject>(existing));
    EXPECT_TRUE(existing->ActiveSelf());

    holder->ClearModel();
    engine.Step();
    EXPECT_TRUE(holder->GetSceneObject().Children().empty());
}

TEST_F(CustomUI3DObjectTest, ClothStartsAfreshWhereTheModelLandsAndIsOnAgain)
{
    std::string error;
    const auto caped = engine::Template::Create(nlohmann::ordered_json::parse(R"({"name": "Knight",
        "transform": {"position": [4, 4, 4]},
        "children": [{"name": "Cape", "transform": {"position": [0, 1, 0]}, "components": [{"$type": "Engine.Cloth, Engine"}]}]})"),
        nullptr, error);
    ASSERT_TRUE(caped) << error;

    // The first pass places a copy of the template, the second an instance made outside the
    // holder. Either way the cape ends at the holder's height of 3 plus its own 1, so at (0, 4,
    // 0). Cloth started before the move would begin at (4, 5, 4) instead.
    for (const bool copy : {true, false}) {
        engine::Transform* placed = copy ? holder->Setup(caped.get()) : holder->Setup(caped->Instantiate());
        ASSERT_NE(placed, nullptr);
        auto* cape = placed->GetSceneObject().GetComponentInChildren<engine::Cloth>();
        ASSERT_NE(cape, nullptr);
        EXPECT_TRUE(cape->Enabled());
        ExpectNear(cape->SimulationStart(), cape->GetTransform().Position());
        ExpectNear(cape->SimulationStart(), {0, 4, 0});
    }
}

TEST_F(CustomUI3DObjectTest, AFinalTargetIsPosedOnTheUILayerAtThePosesScale)
{
    engine::SceneObject* target = weapon->Instantiate(&holder->GetTransform());
    engine::SceneObject* part = engine::SceneObject::Create("Part", &target->GetTransform());
    // Switched off to show that the layer change reaches inactive children too.
    part->SetActive(false);

    // Position and rotation go to the target, but the scale of 0.25 goes to the holder.
    holder->SetupUIFinalTargets(TargetPose{}, target->GetTransform());
    EXPECT_EQ(target->GetTransform().LocalPosition(), glm::vec3(0, -1, 2));
    ExpectNear(target->GetTransform().EulerAngles(), {0, 90, 0});
    EXPECT_EQ(holder->GetSceneObject().Layer(), CustomUI3DObject::UILayer);
    EXPECT_EQ(part->Layer(), CustomUI3DObject::UILayer);
    EXPECT_EQ(holder->GetTransform().LocalScale(), glm::vec3(0.25f));

    // Made without a parent, which has to end in a logged error naming the object.
    engine::SceneObject* orphan = weapon->Instantiate();
    holder->SetupUIFinalTargets(TargetPose{}, orphan->GetTransform());
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "'Weapon' has no parent"));
}

} // namespace
