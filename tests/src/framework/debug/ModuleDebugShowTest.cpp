/*
 * Checks that a debug page created through the container gets its ModulesController injected,
 * appears in the engine's debug console under "Modules", and runs its option when the console is
 * asked to. The page's lifetime controls its listing.
 */
#include "framework/debug/ModuleDebugShow.h"
#include "modules/core/ModulesController.h"

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

using Orvex::Core::Debug::ModuleDebugShow;

namespace {

// A page with one option that asks for a module.
class ShopDebugPage : public ModuleDebugShow {
public:
    int opened = 0;

protected:
    std::vector<engine::DebugConsole::Option> Options() override
    {
        return {{"Show shop", [this] { ++opened; }}};
    }
};

TEST(ModuleDebugShowTest, AnInjectedPageIsListedUnderModulesUntilItGoes)
{
    engine::Engine engine;
    engine::DiContainer container;
    Orvex::Modules::Core::ModulesController controller;
    container.Bind<Orvex::Modules::Core::ModulesController>().FromInstance(&controller);
    auto& console = engine.Extension<engine::DebugConsole>();

    {
        // The inner block owns the page. Leaving it destroys the page, which must take its entry
        // out of the console, or the console would keep an option that points to a dead object.
        auto page = container.Instantiate<ShopDebugPage>();
        EXPECT_EQ(page->ModulesController, &controller);
        ASSERT_EQ(console.Pages().size(), 1u);
        EXPECT_EQ(console.Pages().front().category, "Modules");
        EXPECT_TRUE(console.Run("Modules", "Show shop"));
        EXPECT_EQ(page->opened, 1);
    }
    EXPECT_TRUE(console.Pages().empty());
}

} // namespace
