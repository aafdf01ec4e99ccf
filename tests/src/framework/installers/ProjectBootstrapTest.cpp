/*
 * Installs a whole project context and checks what the framework adds to it. Registration leaves a
 * hook that runs as part of Install, so it has to come before Install, and the fixture clears the
 * hooks afterwards. One test looks at the order of the installers and the services they bind, the
 * other at an installer template that cannot be loaded.
 */
#include "GameTypes.h"
#include "tests/support/TestInstallers.h"
#include "framework/installers/CoreInstaller.h"
#include "framework/loading/CoreLoaderConfigs.h"
#include "framework/loading/CoreLoadingInstaller.h"
#include "framework/loading/OrderExtension.h"
#include "framework/loading/WaitersController.h"

#include "engine/assets/ContentFolder.h"
#include "engine/context/ProjectContext.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/di/SignalBus.h"
#include "services/ads/IAds.h"
#include "services/ads/OrvexAdsSimulationConfig.h"
#include "services/analytics/IAnalytics.h"
#include "modules/audio/IAudioManager.h"
#include "tests/engine/storage/ScratchDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace Orvex::Core;
using Orvex::Core::Loading::Installers::CoreLoadingInstaller;
using Orvex::Modules::Core::Loading::CoreLoaderConfigs;

using Pinfray::testing::OrderedInstaller;
using Pinfray::testing::PlainInstaller;

namespace {

class ProjectBootstrapTest : public ::testing::Test {
protected:
    // Type registration is done once for the suite, before any context installs.
    static void SetUpTestSuite() { Pinfray::RegisterGameTypes(); }
    // The hooks are static and outlive the context, so a hook left behind would also run in later
    // tests.
    ~ProjectBootstrapTest() override { engine::ProjectContext::ClearPreInstallHooks(); }

    engine::Engine engine;
};

TEST_F(ProjectBootstrapTest, FrameworkInstallersGoFirstAndConfigInstallersByOrder)
{
    CoreLoadingInstaller::ProjectContextRegistration();
    engine::ProjectContext context;
    auto project = std::make_shared<PlainInstaller>();
    context.Installers().push_back(project);
    // Given out of order on purpose, with the lowest last, so that the sorted result below cannot
    // come from the input order.
    context.ConfigInstallers() = {std::make_shared<OrderedInstaller>(-40), std::make_shared<PlainInstaller>(),
        std::make_shared<OrderedInstaller>(-100)};

    context.Install();

    const auto& installers = context.Installers();
    ASSERT_EQ(installers.size(), 3u);
    // The framework's two installers are put in front of the project's own, which was already in
    // the list.
    EXPECT_NE(dynamic_cast<Installers::CoreInstaller*>(installers[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<CoreLoadingInstaller*>(installers[1].get()), nullptr);
    EXPECT_EQ(installers[2], project);

    std::vector<int> orders;
    for (const auto& installer : context.ConfigInstallers()) orders.push_back(OrderExtension::OrderOf(*installer));
    // Three config installers went in and four come out, so one was added during Install. The
    // plain installer states no order and counts as 0, which puts it last.
    EXPECT_THAT(orders, ::testing::ElementsAre(-100, -100, -40, 0));

    auto& container = context.Container();
    EXPECT_NE(container.Resolve<CoreLoaderConfigs>(), nullptr);
    EXPECT_NE(container.Resolve<Orvex::Modules::Core::Loading::IWaitersController>(), nullptr);
    EXPECT_NE(container.Resolve<engine::SignalBus>(), nullptr);
    EXPECT_NE(container.Resolve<Orvex::Core::Ads::IAds>(), nullptr);
    EXPECT_NE(container.Resolve<Orvex::Core::Analytics::IAnalytics>(), nullptr);
    EXPECT_NE(container.Resolve<Orvex::Core::Ads::OrvexAdsSimulationConfig>(), nullptr);
}

TEST_F(ProjectBootstrapTest, ATemplateInstallerThatDoesNotLoadIsLoggedByNameAndTheOthersInstall)
{
    engine::testing::ScratchDirectory content;
    // The test edits a copy, so the shipped content stays as it is.
    std::filesystem::copy(engine::ContentFolder::Default(), content.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path configsFile = content / "resources/CoreLoaderConfigs.json";
    nlohmann::ordered_json configs = nlohmann::ordered_json::parse(std::ifstream(configsFile));
    // The missing name goes first, so the others install only if the failure does not end the
    // loop.
    configs["m_prefabInstallers"].insert(configs["m_prefabInstallers"].begin(), "Installers/Missing");
    engine::testing::WriteFile(configsFile, configs.dump());

    engine::LogCapture log;
    CoreLoadingInstaller::ProjectContextRegistration();
    engine::ProjectContext context;
    engine::MemoryKeyValueStore store;
    // Bound before Install, so installers that need storage find one that lives in memory.
    context.Container().Bind<engine::IKeyValueStore>().FromInstance(&store);
    // The variable belongs to the whole process, so it is set just for this Install and removed
    // right after, before other tests look for content.
    setenv("PINFRAY_CONTENT_DIR", content.Path().c_str(), 1);
    context.Install();
    unsetenv("PINFRAY_CONTENT_DIR");

    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Resource 'Installers/Missing' not loaded"));
    // Every shipped installer but the missing one.
    EXPECT_EQ(context.TemplateInstallers().size(), configs["m_prefabInstallers"].size() - 1);
    EXPECT_NE(context.Container().TryResolve<Orvex::Modules::Audio::IAudioManager>(), nullptr);
}

} // namespace
