/*
 * Checks where the loader configs end up among the config installers of a project context. The
 * test writes the resources, lets the stores read them, fills the context with two installers and
 * calls the pre-install hook directly. It runs once with a ConfigsInstaller resource and once
 * without, and compares the resulting order and the number of each kind.
 */
#include "tests/src/modules/core/ModulesFixture.h"
#include "tests/support/TestInstallers.h"

#include "modules/core/loading/ConfigsInstaller.h"

#include "framework/loading/OrderExtension.h"

#include "engine/context/ProjectContext.h"

#include <gmock/gmock.h>

using namespace Orvex::Modules::Core;
using namespace Orvex::Modules::Core::testing;
using Orvex::Modules::Core::Loading::ConfigsInstaller;
using Orvex::Modules::Core::Loading::LoaderConfigs;
using ::testing::ElementsAre;

using Pinfray::testing::OrderedInstaller;
using Pinfray::testing::PlainInstaller;

namespace {

class LoaderConfigsPlacementTest : public ModulesFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(LoaderConfigsPlacementTest, GoFirstAmongTheConfigInstallersByOrderWithTheProjectConfigsAppended)
{
    const bool withConfigsInstaller = GetParam();
    // Resources must be written before ReadContent, since the stores read the content as it stands
    // at that moment.
    WriteLoaderConfigs({});
    if (withConfigsInstaller) Write("resources/ConfigsInstaller.json", R"({"$type": "Orvex.Modules.Core.Loading.ConfigsInstaller, Pinfray"})");
    ReadContent();
    engine::ProjectContext context;
    const auto early = std::make_shared<OrderedInstaller>(-100);
    const auto plain = std::make_shared<PlainInstaller>();
    // Listed out of order on purpose: the plain installer (0) stands before the early one (-100),
    // so the hook has to sort as well as insert.
    context.ConfigInstallers() = {plain, early};

    LoaderConfigs::OnPreInstallProjectContext(context);

    const auto& installers = context.ConfigInstallers();
    std::vector<int> orders;
    int loaderConfigs = 0;
    int configsInstallers = 0;
    for (const auto& installer : installers) {
        orders.push_back(Orvex::Core::OrderExtension::OrderOf(*installer));
        // The comparison adds 1 for a match and 0 otherwise, so an installer added twice shows as
        // 2.
        loaderConfigs += dynamic_cast<LoaderConfigs*>(installer.get()) != nullptr;
        configsInstallers += dynamic_cast<ConfigsInstaller*>(installer.get()) != nullptr;
    }
    // The loader configs have order -50 and so fall between -100 and 0. The two zeros are the
    // plain installer and the ConfigsInstaller.
    if (withConfigsInstaller) EXPECT_THAT(orders, ElementsAre(-100, -50, 0, 0));
    else EXPECT_THAT(orders, ElementsAre(-100, -50, 0));
    EXPECT_EQ(installers.front(), early);
    EXPECT_NE(dynamic_cast<LoaderConfigs*>(installers.at(1).get()), nullptr);
    EXPECT_EQ(loaderConfigs, 1);
    EXPECT_EQ(configsInstallers, withConfigsInstaller ? 1 : 0);
    // A missing ConfigsInstaller resource is allowed and must not be logged as an error.
    EXPECT_TRUE(log.Messages(engine::Log::Level::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LoaderConfigsPlacementTest, ::testing::Bool(),
    [](const auto& info) { return info.param ? std::string("WithConfigsInstaller") : std::string("WithoutConfigsInstaller"); });

} // namespace
