#pragma once

#include "framework/ui/UIPanelData.h"
#include "framework/ui/commands/PanelCommand.h"

#include "engine/di/Factory.h"

#include <memory>

namespace Orvex::Core::UI {

// Hands the panel its new record; fails when the panel is gone by then.
class UpdatePanelCommand : public PanelCommand {
public:
    class Factory : public engine::Factory<UpdatePanelCommand, UIPanel*, std::shared_ptr<UIPanelData>> {};

    UpdatePanelCommand(UIPanel* panel, std::shared_ptr<UIPanelData> data);

protected:
    void Start() override;

private:
    std::shared_ptr<UIPanelData> m_uiPanelData;
};

} // namespace Orvex::Core::UI
