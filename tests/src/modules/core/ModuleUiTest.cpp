/*
 * Follows a module with a UI part from loading to hiding and watches what happens to the part's
 * start panel. Load instantiates a template, starts the asset load and records its outcome in
 * loaded; the panel manager's events fill shown and hidden. With no start panel the load settles
 * within the call, while a start panel needs frames, so those tests step the engine until the
 * recorded state changes. The last test reads the module's arguments through the panel and its
 * data.
 */
#include "tests/src/modules/core/ModuleFixture.h"

#include <gmock/gmock.h>

#include <optional>

using namespace Orvex::Modules::Core;
using namespace Orvex::Modules::Core::testing;
using engine::Log::Level;
using engine::testing::AssetId;

namespace {

// The numbers here must match those given to AddPanel in the fixture's constructor, since a UI
// part refers to its start panel by this id.
const std::string StartPanel = AssetId(10);
const std::string ArgsPanel = AssetId(11);
const std::string BrokenPanel = AssetId(12);

class ModuleUiTest : public ModuleFixture {
protected:
    ModuleUiTest()
    {
        AddPanel(10, PanelOf("Start", "Tests.Modules.TestModulePanel, Tests"));
        AddPanel(11, PanelOf("WithArgs", "Tests.Modules.TestArgsPanel, Tests"));
        // Not valid JSON, so loading this panel fails.
        AddPanel(12, "{ not a template");
        Boot();
        manager->EventPanelShow.Add([this](const std::string& id) { shown.push_back(id); });
        manager->EventPanelHide.Add([this](const std::string& id) { hidden.push_back(id); });
    }

    // Returns null when the module part is missing, in which case loaded stays empty. Otherwise
    // the callback may run inside LoadAssets, when there is no start panel, or frames later, so
    // callers must check loaded and not assume either.
    template <class TModule>
    TModule* Load(const std::string& moduleType, const std::string& uiType, const std::string& startPanel,
        std::shared_ptr<BaseModule::AbstractArgs> args = {})
    {
        engine::ObjectContext* context = Instantiate(ModuleTemplate(moduleType, {UiPart(uiType, startPanel)}));
        TModule* module = Part<TModule>(context);
        if (!module) return nullptr;
        module->LoadAssets(std::move(args), [this](bool success, BaseModule&) { loaded = success; });
        return module;
    }

    std::optional<bool> loaded;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

TEST_F(ModuleUiTest, WithoutAStartPanelTheModuleLoadsAtOnceAndNothingIsShownOrHidden)
{
    auto* module = Load<TestModule>("Tests.Modules.TestModule, Tests", "Tests.Modules.TestUi, Tests", {});
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(loaded, true);
    auto* ui = module->GetSceneObject().GetComponentInChildren<TestUi>();
    EXPECT_TRUE(ui->LoadingAssets().Value());

    bool showCompleted = false;
    module->Show([&] { showCompleted = true; });
    EXPECT_TRUE(ui->IsShowed().Value());
    // A panel show would take frames to be reported, so the empty lists below mean something only
    // after some have passed.
    engine.StepFrames(5);
    module->Hide();
    EXPECT_FALSE(ui->IsShowed().Value());
    engine.StepFrames(5);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(hidden.empty());
    // Nothing reports the show of a dependent module whose UI part shows no panel.
    EXPECT_FALSE(showCompleted);
    EXPECT_FALSE(log.Contains(Level::Error, ""));
}

TEST_F(ModuleUiTest, TheStartPanelLoadsWithTheModuleAndShowsAndHidesWithIt)
{
    auto* module = Load<TestModule>("Tests.Modules.TestModule, Tests", "Tests.Modules.TestUi, Tests", StartPanel);
    ASSERT_NE(module, nullptr);
    EXPECT_FALSE(loaded.has_value());
    ASSERT_TRUE(engine.StepUntil([&] { return loaded.has_value(); }, 30));
    EXPECT_EQ(loaded, true);
    // Loading is not showing.
    EXPECT_FALSE(manager->IsShow(StartPanel));

    bool showCompleted = false;
    module->Show([&] { showCompleted = true; });
    ASSERT_TRUE(engine.StepUntil([&] { return showCompleted; }, 30));
    auto* panel = manager->TryGetPanel<TestModulePanel>(StartPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Module(), module);
    EXPECT_EQ(panel->Data()->ModuleBase(), module);
    EXPECT_THAT(shown, ::testing::ElementsAre(StartPanel));

    // A second load of the module does not load the panel again.
    loaded.reset();
    module->LoadAssets(nullptr, [this](bool success, BaseModule&) { loaded = success; });
    engine.StepFrames(5);
    // The panel is in already and the second call's callback stays silent, so code must not wait
    // on a repeated load.
    EXPECT_FALSE(loaded.has_value());

    module->Hide();
    ASSERT_TRUE(engine.StepUntil([&] { return !hidden.empty(); }, 30));
    EXPECT_FALSE(manager->IsShow(StartPanel));
    EXPECT_FALSE(log.Contains(Level::Error, ""));
}

TEST_F(ModuleUiTest, AStartPanelThatFailsToLoadFailsTheModuleLoad)
{
    // The returned module is ignored: the outcome arrives through loaded, which has to become
    // false and not just stay empty.
    Load<TestModule>("Tests.Modules.TestModule, Tests", "Tests.Modules.TestUi, Tests", BrokenPanel);
    ASSERT_TRUE(engine.StepUntil([&] { return loaded.has_value(); }, 30));
    EXPECT_EQ(loaded, false);
}

TEST_F(ModuleUiTest, PanelDataReadsTheModuleArgumentsWhenAsked)
{
    const auto args = std::make_shared<TestArgs>(7);
    auto* module = Load<TestArgsModule>("Tests.Modules.TestArgsModule, Tests", "Tests.Modules.TestArgsUi, Tests", ArgsPanel, args);
    ASSERT_NE(module, nullptr);
    ASSERT_TRUE(engine.StepUntil([&] { return loaded.has_value(); }, 30));
    module->Show({});
    ASSERT_TRUE(engine.StepUntil([&] { return !shown.empty(); }, 30));
    auto* panel = manager->TryGetPanel<TestArgsPanel>(ArgsPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Args(), args);
    EXPECT_EQ(module->GetSceneObject().GetComponentInChildren<TestArgsUi>()->Args(), args);

    // Kept across Hide to show that the data looks the arguments up at each call: they turn null
    // with the hide, while the module stays reachable.
    const auto data = panel->Data();
    module->Hide();
    EXPECT_EQ(data->Args(), nullptr);
    EXPECT_EQ(data->Module(), module);
}

} // namespace
