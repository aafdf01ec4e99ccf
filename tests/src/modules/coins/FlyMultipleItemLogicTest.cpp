#include "modules/coins/FlyMultipleItemLogic.h"

#include "engine/EngineComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using namespace Orvex::Modules::Coins;
using Orvex::Core::Utils::TransformPool;
using ::testing::Each;
using ::testing::ElementsAreArray;

namespace {

// What one delivery reported.
struct Delivery {
    std::vector<double> steps;
    int completions = 0;
    // Steps seen when the completion came.
    std::size_t stepsAtCompletion = 0;

    FlyItemLogic::StepCallback OnStep()
    {
        return [this](double share) { steps.push_back(share); };
    }
    FlyItemLogic::CompletedCallback OnCompleted()
    {
        return [this] {
            ++completions;
            stepsAtCompletion = steps.size();
        };
    }
    // Added up in order, as a counter does.
    double Sum() const
    {
        double sum = 0.0;
        for (double step : steps) sum += step;
        return sum;
    }
};

class FlyMultipleItemLogicTest : public ::testing::Test {
protected:
    FlyMultipleItemLogicTest() { coin->SetActive(false); }

    engine::Tween Start(double amount, Delivery& delivery)
    {
        return logic.StartFlyItem(FlyItemData(amount, Target, {0, 0, 5}, &pool), delivery.OnStep(), delivery.OnCompleted());
    }

    // Lent icons are the active copies under the layer, the prototype aside.
    int Lent() const
    {
        int lent = 0;
        for (const auto& child : layer->Children())
            if (child.get() != coin && child->ActiveSelf()) ++lent;
        return lent;
    }

    static constexpr glm::vec3 Target{300, 400, 0};

    std::vector<Delivery> deliveries; // outlives the engine: the runner may still call back at teardown
    engine::LogCapture log;
    engine::Engine engine;
    engine::SceneObject* layer = engine::SceneObject::Create("Layer");
    engine::SceneObject* coin = engine::SceneObject::Create("Coin", &layer->GetTransform());
    TransformPool pool{&coin->GetTransform()};
    FlyMultipleItemLogic logic;
};

TEST(FlyShareRounding, TwoDecimalsWithHalvesAwayFromZero)
{
    struct Case {
        double value;
        double rounded;
    };
    // 0.125 is an exact binary half; 2.345 and 1.005 are stored a hair below theirs.
    for (const Case& c : {Case{0.125, 0.13}, Case{-0.125, -0.13}, Case{2.345, 2.35}, Case{1.005, 1.01}, Case{1.0005, 1.0},
             Case{2.5, 2.5}, Case{3.333333, 3.33}, Case{1234567.891, 1234567.89}})
        EXPECT_DOUBLE_EQ(FlyMultipleItemLogic::RoundShare(c.value), c.rounded) << c.value;
}

TEST_F(FlyMultipleItemLogicTest, SharesArriveOneByOneAddUpToTheAmountExactlyAndTheCompletionComesOnceAfterTheLast)
{
    struct Case {
        double amount;
        std::vector<double> steps;
    };
    const std::vector<Case> cases{
        {7.0, std::vector<double>(7, 1.0)},
        {25.0, std::vector<double>(10, 2.5)},
        {0.4, {0.4}},
        // 1.125 rounds up to 1.13; the last icon takes what is left.
        {2.25, {1.13, 2.25 - 1.13}},
    };
    deliveries.resize(cases.size() + 3);
    for (std::size_t i = 0; i < cases.size(); ++i) Start(cases[i].amount, deliveries[i]);
    // Amounts whose shares do not divide evenly.
    const std::vector<double> uneven{10.005, 33.33, 99.99};
    for (std::size_t i = 0; i < uneven.size(); ++i) Start(uneven[i], deliveries[cases.size() + i]);
    EXPECT_EQ(Lent(), 7 + 10 + 1 + 2 + 10 + 10 + 10);

    engine.StepFrames(2);
    for (const Delivery& delivery : deliveries) EXPECT_TRUE(delivery.steps.empty());
    ASSERT_TRUE(engine.StepUntil([this] {
        for (const Delivery& delivery : deliveries)
            if (delivery.completions == 0) return false;
        return true;
    }, 200));
    engine.StepFrames(5);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_THAT(deliveries[i].steps, ElementsAreArray(cases[i].steps)) << cases[i].amount;
        EXPECT_EQ(deliveries[i].Sum(), cases[i].amount);
    }
    for (std::size_t i = 0; i < uneven.size(); ++i) {
        const Delivery& delivery = deliveries[cases.size() + i];
        EXPECT_EQ(delivery.steps.size(), 10u);
        EXPECT_EQ(delivery.Sum(), uneven[i]) << uneven[i];
    }
    EXPECT_DOUBLE_EQ(deliveries[cases.size()].steps.front(), 1.0);
    EXPECT_DOUBLE_EQ(deliveries[cases.size()].steps.back(), 1.005);
    for (const Delivery& delivery : deliveries) {
        EXPECT_EQ(delivery.completions, 1);
        EXPECT_EQ(delivery.stepsAtCompletion, delivery.steps.size());
    }
    // Every icon went to the counter and back to the pool.
    EXPECT_EQ(Lent(), 0);
    EXPECT_EQ(pool.Count(), 50);
    for (const auto& child : layer->Children()) {
        if (child.get() == coin) continue;
        EXPECT_FLOAT_EQ(child->GetTransform().Position().x, Target.x);
        EXPECT_FLOAT_EQ(child->GetTransform().Position().y, Target.y);
        EXPECT_FLOAT_EQ(child->GetTransform().Position().z, 5.0f);
    }
}

TEST_F(FlyMultipleItemLogicTest, IconsLeaveOneAfterAnotherAndWaitAtTheTargetUntilTheLastHasArrived)
{
    deliveries.resize(1);
    Start(5.0, deliveries[0]);
    std::vector<std::size_t> stepsPerFrame;
    while (deliveries[0].completions == 0 && stepsPerFrame.size() < 300) {
        engine.Step();
        stepsPerFrame.push_back(deliveries[0].steps.size());
        if (deliveries[0].completions == 0) {
            EXPECT_EQ(Lent(), 5);
        }
    }
    ASSERT_EQ(deliveries[0].completions, 1);
    // The gaps between departures are at least 0.05 s, three frames: no two icons land together.
    for (std::size_t i = 1; i < stepsPerFrame.size(); ++i) EXPECT_LE(stepsPerFrame[i] - stepsPerFrame[i - 1], 1u);
    EXPECT_EQ(Lent(), 0);
}

// The logic serves every caller at once: ending one caller's delivery leaves the others flying.
TEST_F(FlyMultipleItemLogicTest, StoppingOneDeliveryEndsOnlyThatOneAndSendsItsIconsBack)
{
    deliveries.resize(2);
    engine::Tween first = Start(10.0, deliveries[0]);
    Start(3.0, deliveries[1]);
    ASSERT_TRUE(engine.StepUntil([this] { return !deliveries[0].steps.empty(); }, 200));
    const std::size_t arrived = deliveries[0].steps.size();

    logic.Stop(first);
    EXPECT_EQ(Lent(), 3);
    logic.Stop(first); // ended already: nothing happens

    ASSERT_TRUE(engine.StepUntil([this] { return deliveries[1].completions == 1; }, 200));
    engine.StepFrames(60);
    EXPECT_EQ(deliveries[0].steps.size(), arrived);
    EXPECT_EQ(deliveries[0].completions, 0);
    EXPECT_EQ(deliveries[1].Sum(), 3.0);
    EXPECT_EQ(Lent(), 0);
    EXPECT_EQ(pool.Count(), 13);
}

// With no scatter radius the burst holds each icon at its anchored place, even while the panel
// around it changes size (the counter's panel fitting its text, a safe area): the burst moves
// anchored positions, not positions inside the parent.
TEST(FlyMultipleItemScatterTest, TheBurstMovesAnchoredPositions)
{
    engine::RegisterEngineComponents();
    engine::Engine engine;
    engine::RectTransform* panel = engine::RectTransform::Create("Panel");
    panel->SetSizeDelta({400, 400});
    engine::RectTransform* coin = engine::RectTransform::Create("Coin", panel);
    coin->SetAnchors({0, 0}, {0, 0});
    coin->GetSceneObject().SetActive(false);
    TransformPool pool{&coin->GetTransform()};
    FlyMultipleItemLogic logic;
    std::string error;
    ASSERT_TRUE(FlyMultipleItemLogic::Fields().Find("m_explosionRadius")->Set(&logic, nlohmann::ordered_json::array({0, 0}), error)) << error;

    logic.StartFlyItem(FlyItemData(1.0, {300, 400, 0}, {10, 20, 0}, &pool), nullptr, nullptr);
    engine::RectTransform* icon = nullptr;
    for (engine::RectTransform* child : panel->GetSceneObject().GetComponentsInChildren<engine::RectTransform>())
        if (child != panel) icon = child;
    ASSERT_NE(icon, nullptr);
    const glm::vec2 anchored = icon->AnchoredPosition();

    engine.StepFrames(5);
    panel->SetSizeDelta({600, 500});
    // The burst ends at 0.43 s; the icon leaves for the counter at least 0.05 s later.
    engine.StepFrames(22);
    EXPECT_FLOAT_EQ(icon->AnchoredPosition().x, anchored.x);
    EXPECT_FLOAT_EQ(icon->AnchoredPosition().y, anchored.y);
}

TEST_F(FlyMultipleItemLogicTest, WithoutAPoolTheAmountStillArrivesInTimeAndTheFaultIsLogged)
{
    deliveries.resize(1);
    logic.StartFlyItem(FlyItemData(4.0, Target, {}, nullptr), deliveries[0].OnStep(), deliveries[0].OnCompleted());
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "FlyMultipleItemLogic: StartFlyItem(): no pool"));
    ASSERT_TRUE(engine.StepUntil([this] { return deliveries[0].completions == 1; }, 200));
    EXPECT_THAT(deliveries[0].steps, ElementsAreArray({1.0, 1.0, 1.0, 1.0}));
}

} // namespace
