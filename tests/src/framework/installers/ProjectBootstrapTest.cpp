#include "GameTypes.h"
#include "tests/support/TestInstallers.h"
#include "framework/installers/CoreInstaller.h"
#include "framework/loading/CoreLoaderConfigs.h"
#include "framework/loading/CoreLoadingInstaller.h"
#include "framework/loading/OrderExtension.h"
#include "framework/loading/WaitersController.h"

#include "engine/core/Engine.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SignalBus.h"
#include "services/ads/IAds.h"
#include "services/ads/OrvexAdsSimulationConfig.h"
#include "services/analytics/IAnalytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Orvex::Core;
using Orvex::Core::Loading::Installers::CoreLoadingInstaller;
using Orvex::Modules::Core::Loading::CoreLoaderConfigs;

using Pinfray::testing::OrderedInstaller;
using Pinfray::testing::PlainInstaller;

namespace {

class ProjectBootstrapTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Pinfray::RegisterGameTypes(); }
    ~ProjectBootstrapTest() override { engine::ProjectContext::ClearPreInstallHooks(); }

    engine::Engine engine;
};

TEST_F(ProjectBootstrapTest, FrameworkInstallersGoFirstAndConfigInstallersByOrder)
{
    CoreLoadingInstaller::ProjectContextRegistration();
    engine::ProjectContext context;
    auto project = std::make_shared<PlainInstaller>();
    context.Installers().push_back(project);
    context.ConfigInstallers() = {std::make_shared<OrderedInstaller>(-40), std::make_shared<PlainInstaller>(),
        std::make_shared<OrderedInstaller>(-100)};

    context.Install();

    const auto& installers = context.Installers();
    ASSERT_EQ(installers.size(), 3u);
    EXPECT_NE(dynamic_cast<Installers::CoreInstaller*>(installers[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<CoreLoadingInstaller*>(installers[1].get()), nullptr);
    EXPECT_EQ(installers[2], project);

    std::vector<int> orders;
    for (const auto& installer : context.ConfigInstallers()) orders.push_back(OrderExtension::OrderOf(*installer));
    EXPECT_THAT(orders, ::testing::ElementsAre(-100, -100, -40, 0));

    auto& container = context.Container();
    EXPECT_NE(container.Resolve<CoreLoaderConfigs>(), nullptr);
    EXPECT_NE(container.Resolve<Orvex::Modules::Core::Loading::IWaitersController>(), nullptr);
    EXPECT_NE(container.Resolve<engine::SignalBus>(), nullptr);
    EXPECT_NE(container.Resolve<Orvex::Core::Ads::IAds>(), nullptr);
    EXPECT_NE(container.Resolve<Orvex::Core::Analytics::IAnalytics>(), nullptr);
    EXPECT_NE(container.Resolve<Orvex::Core::Ads::OrvexAdsSimulationConfig>(), nullptr);
}

} // namespace
