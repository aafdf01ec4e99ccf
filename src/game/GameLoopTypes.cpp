/*
 * Registers the game loop's types under string names in three global registries: one for plain
 * types, one for components and one for state behaviours. RegisterGameLoopTypes is the way in; it
 * registers the core module and its states first, then the panels, the widgets and one more state
 * behaviour. The names are literals, so renaming a C++ class leaves them unchanged, while editing
 * a literal changes the key by which content finds the type.
 */
#include "game/GameLoopTypes.h"

#include "game/flow/core/CustomGameCoreModule.h"
#include "game/flow/core/GameCoreModuleUi.h"
#include "game/flow/core/Installer.h"
#include "game/flow/core/Validator.h"
#include "game/flow/states/CustomLevelCompleteState.h"
#include "game/flow/states/CustomLevelFailState.h"
#include "game/flow/states/CustomLevelStartState.h"
#include "game/flow/states/CustomLoadingState.h"
#include "game/flow/states/CustomMenuState.h"
#include "game/flow/states/CustomSubLevelCompleteState.h"
#include "game/flow/states/CustomSubLevelStartState.h"
#include "game/ui/ButtonWidget.h"
#include "game/ui/CustomMenuPanel.h"
#include "game/ui/GamePanel.h"
#include "game/ui/MenuPanel.h"
#include "game/ui/TransactPanel.h"
#include "game/ui/TriggerSchedule.h"
#include "game/ui/final/AnnouncerWidget.h"
#include "game/ui/final/CatapultPowerBar.h"
#include "game/ui/final/CustomAnnouncerWidget.h"

#include "modules/core/ui/DependedUiBase.h"
#include "framework/ui/UIPanel.h"

#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/serialization/TypeRegistry.h"

namespace Pinfray {
namespace {

// Looks the name up first and registers only when it is free, so a repeated call does nothing and
// the first type registered under a name stays. A second type given a name already in use is
// therefore skipped without a message.
template <class T>
void RegisterStateBehaviour(const char* name)
{
    auto& registry = engine::StateBehaviourRegistry::Instance();
    if (!registry.Find(name)) registry.Register<T>(name);
}

// The game-core module and the states of its loop graph.
void RegisterGameCoreTypes()
{
    using namespace Orvex::GameCore;
    auto& types = engine::TypeRegistry::Global();
    auto& components = engine::ComponentRegistry::Global();
    // These two go to the type registry, while the module types after them go to the component
    // registry. The second template argument names the base type.
    types.Register<Installer, Orvex::Modules::Core::Loading::ScriptableModuleInstaller>("Orvex.GameCore.Installer", "Pinfray");
    types.Register<Validator, Orvex::Modules::Core::ModuleShowValidator>("Orvex.GameCore.Validator", "Pinfray");
    components.Register<GameCoreModule, Orvex::Modules::Core::Module>("Orvex.GameCore.GameCoreModule", "Pinfray");
    // Names GameCoreModule as its base, not the framework's Module, which is why that type is
    // registered just before it.
    components.Register<CustomGameCoreModule, GameCoreModule>("Orvex.GameCore.CustomGameCoreModule", "Pinfray");
    components.Register<GameCoreModuleUi, Orvex::Modules::Core::UI::DependedUiBase>("Orvex.GameCore.GameCoreModuleUi", "Pinfray");

    // The framework's plain states, for graphs that want the loop without the game's additions.
    RegisterStateBehaviour<LoadingState>("Orvex.GameCore.LoadingState");
    RegisterStateBehaviour<MenuState>("Orvex.GameCore.MenuState");
    RegisterStateBehaviour<LevelStartState>("Orvex.GameCore.LevelStartState");
    RegisterStateBehaviour<SubLevelStartState>("Orvex.GameCore.SubLevelStartState");
    RegisterStateBehaviour<SubLevelCompleteState>("Orvex.GameCore.SubLevelCompleteState");
    RegisterStateBehaviour<LevelCompleteState>("Orvex.GameCore.LevelCompleteState");
    RegisterStateBehaviour<LevelFailState>("Orvex.GameCore.LevelFailState");

    // The game's own states have names distinct from the plain ones, so both sets stay registered
    // side by side and a graph picks one by name: MenuState or CustomMenuState, for example.
    RegisterStateBehaviour<CustomLoadingState>("Orvex.GameCore.CustomLoadingState");
    RegisterStateBehaviour<CustomMenuState>("Orvex.GameCore.CustomMenuState");
    RegisterStateBehaviour<CustomLevelStartState>("Orvex.GameCore.CustomLevelStartState");
    RegisterStateBehaviour<CustomSubLevelStartState>("Orvex.GameCore.CustomSubLevelStartState");
    RegisterStateBehaviour<CustomSubLevelCompleteState>("Orvex.GameCore.CustomSubLevelCompleteState");
    RegisterStateBehaviour<CustomLevelCompleteState>("Orvex.GameCore.CustomLevelCompleteState");
    RegisterStateBehaviour<CustomLevelFailState>("Orvex.GameCore.CustomLevelFailState");
}

} // namespace

void RegisterGameLoopTypes()
{
    using namespace Game::UI;
    auto& components = engine::ComponentRegistry::Global();
    RegisterGameCoreTypes();

    components.Register<TransactPanel, Orvex::Core::UI::UIPanel>("Game.UI.TransactPanel", "Pinfray");
    components.Register<ButtonWidget, engine::Behaviour>("Game.UI.ButtonWidget", "Pinfray");
    components.Register<MenuPanel, Orvex::Core::UI::UIPanel>("Game.UI.MenuPanel", "Pinfray");
    // CustomMenuPanel is registered over UIPanel, just as MenuPanel is, and under its own name, so
    // it does not replace MenuPanel.
    components.Register<CustomMenuPanel, Orvex::Core::UI::UIPanel>("Game.UI.CustomMenuPanel", "Pinfray");
    components.Register<GamePanel, Orvex::Core::UI::UIPanel>("Game.UI.GamePanel", "Pinfray");
    components.Register<AnnouncerWidget, engine::Behaviour>("Game.UI.AnnouncerWidget", "Pinfray");
    components.Register<CustomAnnouncerWidget, engine::Behaviour>("Game.UI.CustomAnnouncerWidget", "Pinfray");
    components.Register<CatapultPowerBar, engine::Behaviour>("Game.UI.CatapultPowerBar", "Pinfray");
    // A state behaviour in spite of its Game.UI name, so it goes through the helper and its
    // duplicate check instead of the component registry.
    RegisterStateBehaviour<TriggerSchedule>("Game.UI.TriggerSchedule");
}

} // namespace Pinfray
