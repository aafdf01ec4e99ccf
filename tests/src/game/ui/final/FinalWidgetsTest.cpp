/*
 * Builds the final round's power bar and announcers from small inline templates and checks them
 * frame by frame. The fixture sets a fixed frame step, writes a text table, and binds a signal bus
 * and the localization into the container from which the templates are instantiated. A tap on the
 * bar sends its power through the bus into a list the tests read, while announcer tests look at
 * the text, position and scale of the line. Timing matters throughout: the expected angles and
 * positions follow from the number of frames stepped.
 */
#include "GameTypes.h"
#include "game/flow/installers/FightSignals.h"
#include "game/flow/installers/GameInstaller.h"
#include "game/ui/final/AnnouncerWidget.h"
#include "game/ui/final/CatapultPowerBar.h"
#include "game/ui/final/CustomAnnouncerWidget.h"

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SignalBus.h"
#include "engine/localization/Localization.h"
#include "engine/log/LogCapture.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/storage/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Game::UI::AnnouncerWidget;
using Game::UI::CatapultPowerBar;
using Game::UI::CustomAnnouncerWidget;

// With this step 60 frames make one second, so the frame counts in the tests read directly as
// times.
constexpr float Step = 1.0f / 60.0f;

// The power bar and the HUD's announcer as the HUD template lays them out, with a signal bus
// and a text table.
class FinalWidgetsTest : public ::testing::Test {
protected:
    // Runs once before any fixture is built, because the templates name their components by type
    // string.
    static void SetUpTestSuite() { Pinfray::RegisterGameTypes(); }

    FinalWidgetsTest()
    {
        engine.Time().SetFrameStep(Step);
        // The table has to be on disk before the localization is constructed over its folder,
        // which is why that member is an optional filled in afterwards. The second entry exists
        // but holds only spaces, to tell a blank translation from a missing one.
        engine::testing::WriteFile(tables / "en.json", R"({"hit": "HIT!", "blank": "   "})");
        localization.emplace(store, tables.Path(), "en");
        container.Bind<engine::SignalBus>().AsSingle();
        container.Bind<engine::Localization>().FromInstance(&*localization);
        signals = container.Resolve<engine::SignalBus>();
        Game::GameInstaller::DeclareSignals(*signals);
        // Each power sent is appended, so a test can check both the value and that exactly one
        // signal came from a tap.
        signals->Subscribe<float>(Game::FightSignals::CatapultPower, [this](float ratio) { fired.push_back(ratio); });
    }

    engine::SceneObject* Make(const nlohmann::ordered_json& json)
    {
        std::string error;
        // Every template is kept until the fixture ends, so a test may build several without one
        // replacing another.
        templates.push_back(engine::Template::Create(json, nullptr, error));
        EXPECT_TRUE(templates.back()) << error;
        return templates.back()->Instantiate(container);
    }

    CatapultPowerBar* MakeBar(float slowest, float fastest)
    {
        // References are paths starting at the root's name, so renaming a child means changing the
        // path that points to it as well.
        nlohmann::ordered_json bar = nlohmann::ordered_json::parse(R"({"name": "Bar",
            "components": [{"$type": "Game.UI.CatapultPowerBar, Pinfray",
                "m_eventTriggerImage": {"component": "Bar/Tap", "type": "Engine.UI.Image, Engine"},
                "m_tapToFireText": {"component": "Bar/Label", "type": "Engine.UI.Text, Engine"},
                "m_handleRotatorRectTransform": {"component": "Bar/Needle", "type": "Engine.UI.RectTransform, Engine"},
                "m_announcerWidget": {"component": "Bar/Announcer", "type": "Game.UI.AnnouncerWidget, Pinfray"}}],
            "children": [
                {"name": "Tap", "components": [{"$type": "Engine.UI.RectTransform, Engine"}, {"$type": "Engine.UI.Image, Engine"}, {"$type": "Engine.UI.Button, Engine"}]},
                {"name": "Label", "components": [{"$type": "Engine.UI.RectTransform, Engine"}, {"$type": "Engine.UI.Text, Engine"}]},
                {"name": "Needle", "components": [{"$type": "Engine.UI.RectTransform, Engine"}]},
                {"name": "Announcer", "components": [{"$type": "Engine.UI.RectTransform, Engine"}, {"$type": "Game.UI.AnnouncerWidget, Pinfray"}]}]})");
        // The speeds vary by test, so they are written into the parsed template before it is
        // instantiated.
        bar["components"][0]["m_speedRange"] = {slowest, fastest};
        engine::SceneObject* root = Make(bar);
        // These three pointers describe the bar made last; another call overwrites them.
        tap = root->GetTransform().Find("Tap")->GetSceneObject().GetComponent<engine::Button>();
        needle = root->GetTransform().Find("Needle");
        label = root->GetTransform().Find("Label");
        return root->GetComponent<CatapultPowerBar>();
    }

    AnnouncerWidget* MakeAnnouncer()
    {
        // The text starts 300 below its parent's origin, which gives the jump test a known
        // distance to cover.
        engine::SceneObject* root = Make(nlohmann::ordered_json::parse(R"({"name": "Line",
            "components": [{"$type": "Engine.UI.RectTransform, Engine"}, {"$type": "Game.UI.AnnouncerWidget, Pinfray", "m_text": {"component": "Line/Text", "type": "Engine.UI.Text, Engine"}}],
            "children": [{"name": "Text", "transform": {"position": [0, -300, 0]}, "components": [{"$type": "Engine.UI.RectTransform, Engine"}, {"$type": "Engine.UI.Text, Engine"}]}]})"));
        return root->GetComponent<AnnouncerWidget>();
    }

    engine::LogCapture log;
    engine::Engine engine;
    engine::testing::ScratchDirectory tables;
    engine::MemoryKeyValueStore store;
    // Bound into the container by address. Members are destroyed in reverse order, so the
    // container declared below goes first and never outlives the object it points to.
    std::optional<engine::Localization> localization;
    engine::DiContainer container;
    engine::SignalBus* signals = nullptr;
    std::vector<std::shared_ptr<engine::Template>> templates;
    std::vector<float> fired;
    engine::Button* tap = nullptr;
    engine::Transform* needle = nullptr;
    engine::Transform* label = nullptr;
};

TEST_F(FinalWidgetsTest, TheNeedleSweepsUpAndBackAtTheSlowestSpeedOfAFlatCurve)
{
    // The curve has no keys: 0 everywhere, so the needle moves at the slowest speed, 1 a second.
    CatapultPowerBar& bar = *MakeBar(1.0f, 2.0f);
    bar.ShowWidget({}, false);
    EXPECT_FLOAT_EQ(needle->LocalEulerAngles().z, 0.0f);
    // 30 frames are 0.5 s. At a speed of 1 a second that is half of the 180 degree sweep, so 90
    // degrees, or 3 degrees a frame.
    engine.StepFrames(30);
    EXPECT_NEAR(needle->LocalEulerAngles().z, 90.0f, 0.01f);
    engine.StepFrames(30);
    EXPECT_NEAR(needle->LocalEulerAngles().z, 180.0f, 0.01f) << "the top after 1 s";
    engine.StepFrames(15);
    // The frame that turns at the top loses its overshoot: one frame's 3 degrees.
    EXPECT_NEAR(needle->LocalEulerAngles().z, 135.0f, 3.5f) << "and on the way back";
}

TEST_F(FinalWidgetsTest, TheTapFiresThePowerOfWhereTheNeedleStopped)
{
    struct Case {
        int frames;
        float ratio;
    };
    // 1 at the middle of the gauge, 0 at both ends, 0.5 a quarter of the way.
    for (const Case& c : std::vector<Case>{{0, 0.0f}, {15, 0.5f}, {30, 1.0f}, {60, 0.0f}}) {
        // All cases share one subscription, so powers from the case before must be dropped for the
        // count of one to hold.
        fired.clear();
        CatapultPowerBar& bar = *MakeBar(1.0f, 1.0f);
        bar.ShowWidget({}, false);
        // For the second case 15 frames are 0.25 s, which puts the needle at 45 of its 180
        // degrees, where the expected power is 0.5.
        engine.StepFrames(c.frames);
        // Click tells whether the tap was taken: true here, false for the second tap below.
        ASSERT_TRUE(tap->Click()) << c.frames;
        ASSERT_EQ(fired.size(), 1u) << c.frames;
        EXPECT_NEAR(fired[0], c.ratio, 1e-3f) << c.frames;
        EXPECT_FALSE(label->GetSceneObject().ActiveSelf());

        // The needle stays where it stopped and a second tap is not taken.
        const float stopped = needle->LocalEulerAngles().z;
        engine.StepFrames(5);
        EXPECT_FLOAT_EQ(needle->LocalEulerAngles().z, stopped);
        EXPECT_FALSE(tap->Click());
        EXPECT_EQ(fired.size(), 1u);
        // The next case builds a bar of its own on the same engine and bus, so this one is removed
        // first.
        engine::Destroy(&bar.GetSceneObject());
    }
}

TEST_F(FinalWidgetsTest, AHiddenBarTakesNoTapAndShowingItAgainStartsFromZero)
{
    CatapultPowerBar& bar = *MakeBar(1.0f, 1.0f);
    bar.ShowWidget({}, false);
    // 20 frames carry the needle to 60 degrees, so a ratio of zero after the second show proves a
    // reset and not a needle that never moved.
    engine.StepFrames(20);
    bar.HideWidget(true);
    EXPECT_FALSE(tap->Click());
    bar.ShowWidget({}, false);
    EXPECT_FLOAT_EQ(bar.PowerRatio(), 0.0f);
    EXPECT_TRUE(label->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(fired.empty());
}

TEST_F(FinalWidgetsTest, OnlyAKeyWithATranslationIsAnnounced)
{
    AnnouncerWidget& announcer = *MakeAnnouncer();
    // Four ways to have nothing to say: an empty key, a key of spaces, a key the table lacks, and
    // a key whose text is only spaces. Each must return false and leave the widget hidden.
    for (const char* key : {"", "  ", "missing", "blank"}) {
        EXPECT_FALSE(announcer.ShowTranslated(key, engine::Color::White(), &*localization)) << "'" << key << "'";
        EXPECT_FALSE(announcer.IsShowed().Value()) << "'" << key << "'";
    }
    const engine::Color red{1, 0, 0, 1};
    EXPECT_TRUE(announcer.ShowTranslated("hit", red, &*localization));
    const auto* text = announcer.GetTransform().Find("Text")->GetSceneObject().GetComponent<engine::Text>();
    EXPECT_EQ(text->GetText(), "HIT!");
    EXPECT_EQ(text->GetColor(), red);
}

TEST_F(FinalWidgetsTest, TheAnnouncedLineJumpsIntoPlaceThenShakesBackToItsSize)
{
    AnnouncerWidget& announcer = *MakeAnnouncer();
    engine::Transform& line = *announcer.GetTransform().Find("Text");
    announcer.ShowTranslated("hit", engine::Color::White(), &*localization);
    engine.StepFrames(15);
    // A straight move from -300 to 0 over 30 frames would be at -150 after 15, so anything higher
    // shows the lift.
    EXPECT_GT(line.LocalPosition().y, -150.0f) << "lifted above the straight way up";
    engine.StepFrames(15);
    EXPECT_EQ(line.LocalPosition(), glm::vec3(0.0f));
    engine.StepFrames(15);
    // 45 frames after the show the line is in place but its scale is still moving. The last check
    // comes at frame 61, just past one second, when the scale must be exactly 1 again.
    EXPECT_NE(line.LocalScale(), glm::vec3(1.0f)) << "shaking";
    engine.StepFrames(16);
    EXPECT_EQ(line.LocalScale(), glm::vec3(1.0f));
}

TEST_F(FinalWidgetsTest, TheCompletedAnnouncementThrowsConfettiAndShowingTheSlotHidesTheOldLine)
{
    // The particle system does not play on awake, so its play count rises only when the slot
    // starts it.
    engine::SceneObject* root = Make(nlohmann::ordered_json::parse(R"({"name": "Slot",
        "components": [{"$type": "Game.UI.CustomAnnouncerWidget, Pinfray",
            "m_announcerWidget": {"component": "Slot/Line", "type": "Game.UI.AnnouncerWidget, Pinfray"},
            "m_confettiParticleSystem": {"component": "Slot/Confetti", "type": "Engine.ParticleSystem, Engine"}}],
        "children": [
            {"name": "Line", "components": [{"$type": "Game.UI.AnnouncerWidget, Pinfray"}]},
            {"name": "Confetti", "components": [{"$type": "Engine.ParticleSystem, Engine", "m_Main": {"playOnAwake": false}}]}]})"));
    auto& slot = *root->GetComponent<CustomAnnouncerWidget>();
    auto& line = *root->GetTransform().Find("Line")->GetSceneObject().GetComponent<AnnouncerWidget>();
    auto& confetti = *root->GetTransform().Find("Confetti")->GetSceneObject().GetComponent<engine::ParticleSystem>();

    // The line is shown first so that the check after the slot's own show can see it being hidden.
    line.ShowWidget({}, false);
    slot.ShowWidget({}, false);
    EXPECT_FALSE(line.IsShowed().Value());

    // This name leaves the confetti alone; only the completed one below plays it, and once. The
    // slot has no config here, so neither call brings up a line of text.
    slot.ShowAnnouncerText(Game::FinalTargetsConfig::AnnouncerName::DoubleDamage);
    EXPECT_EQ(confetti.PlayCount(), 0);
    slot.ShowAnnouncerText(Game::FinalTargetsConfig::AnnouncerName::Completed);
    EXPECT_EQ(confetti.PlayCount(), 1);
    EXPECT_FALSE(line.IsShowed().Value()) << "no config to name the text";

    line.ShowWidget({}, false);
    slot.HideWidget(true);
    EXPECT_FALSE(line.IsShowed().Value());
}

} // namespace
