#include "framework/ui/commands/UnloadPanelCommand.h"

#include "framework/ui/PanelLayer.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"

namespace Orvex::Core::UI {

UnloadPanelCommand::UnloadPanelCommand(UIPanel* panel)
    : PanelCommand(panel)
{
}

void UnloadPanelCommand::Inject(engine::Injector& injector)
{
    UIManager* manager = nullptr;
    injector.Get(manager);
    m_uiManager = manager;
}

void UnloadPanelCommand::UnloadNow()
{
    UIPanel* panel = Panel();
    if (!panel) {
        Complete(true);
        return;
    }
    panel->DeInitialize();
    PanelLayer* layer = panel->GetComponentInParent<PanelLayer>(true);
    if (layer) layer->RemovePanel(*panel);
    engine::DestroyImmediate(&panel->GetSceneObject());
    if (UIManager* manager = m_uiManager.Get(); manager && layer) manager->TryDestroyLayer(*layer);
    Complete(true);
}

} // namespace Orvex::Core::UI
