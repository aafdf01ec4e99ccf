#pragma once

#include "framework/ui/commands/PanelCommand.h"
#include "framework/ui/commands/UnloadPanelCommand.h"

#include "engine/di/Factory.h"
#include "engine/reactive/Disposable.h"

namespace engine {
class Injector;
}

namespace Orvex::Core::UI {

// Plays the panel's hide; once the panel is Hide it unloads it and completes with the unload's
// result, so the completion comes after the instance is destroyed. It can be cancelled only
// until it starts.
class HidePanelCommand : public PanelCommand {
public:
    class Factory : public engine::Factory<HidePanelCommand, UIPanel*, bool> {};

    HidePanelCommand(UIPanel* panel, bool isInstanceAnim);

    void Inject(engine::Injector& injector);

protected:
    void Start() override;
    bool CanCancel() const override { return !Started(); }

private:
    void CheckHidden();

    bool m_isInstanceAnim;
    UnloadPanelCommand::Factory* m_unloadPanelCommandFactory = nullptr;
    engine::Subscription m_disposable;
};

} // namespace Orvex::Core::UI
