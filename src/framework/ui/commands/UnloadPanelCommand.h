#pragma once

#include "framework/ui/commands/PanelCommand.h"

#include "engine/di/Factory.h"

namespace engine {
class Injector;
}

namespace Orvex::Core::UI {

class UIManager;

// Deinitialises the panel, takes it off its layer, destroys it and lets the manager drop the
// layer when that was its last panel. A panel that is already gone counts as unloaded.
class UnloadPanelCommand : public PanelCommand {
public:
    class Factory : public engine::Factory<UnloadPanelCommand, UIPanel*> {};

    explicit UnloadPanelCommand(UIPanel* panel);

    void Inject(engine::Injector& injector);

    // The work of Start, for when no later frame will come (the manager going away).
    void UnloadNow();
    // The same for a panel no command holds: deinitialised, off its layer, destroyed, and its
    // layer dropped by the manager (when there is one) if it is now empty.
    static void Unload(UIPanel& panel, UIManager* manager);

protected:
    void Start() override { UnloadNow(); }

private:
    engine::Ref<UIManager> m_uiManager;
};

} // namespace Orvex::Core::UI
