#include "game/GameLoopTypes.h"

#include "game/ui/ButtonWidget.h"
#include "game/ui/CustomMenuPanel.h"
#include "game/ui/MenuPanel.h"
#include "game/ui/TransactPanel.h"
#include "game/ui/TriggerSchedule.h"

#include "framework/ui/UIPanel.h"

#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/assets/ComponentRegistry.h"

namespace Pinfray {
namespace {

template <class T>
void RegisterStateBehaviour(const char* name)
{
    auto& registry = engine::StateBehaviourRegistry::Instance();
    if (!registry.Find(name)) registry.Register<T>(name);
}

} // namespace

void RegisterGameLoopTypes()
{
    using namespace Game::UI;
    auto& components = engine::ComponentRegistry::Global();

    components.Register<TransactPanel, Orvex::Core::UI::UIPanel>("Game.UI.TransactPanel", "Pinfray");
    components.Register<ButtonWidget, engine::Behaviour>("Game.UI.ButtonWidget", "Pinfray");
    components.Register<MenuPanel, Orvex::Core::UI::UIPanel>("Game.UI.MenuPanel", "Pinfray");
    components.Register<CustomMenuPanel, Orvex::Core::UI::UIPanel>("Game.UI.CustomMenuPanel", "Pinfray");
    RegisterStateBehaviour<TriggerSchedule>("Game.UI.TriggerSchedule");
}

} // namespace Pinfray
