/*
 * Takes a panel down in a fixed order, either a frame after Execute or at once through UnloadNow.
 * If both happen, the later start finds no panel and its completion is ignored.
 */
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
    if (UIPanel* panel = Panel()) Unload(*panel, m_uiManager.Get());
    Complete(true);
}

void UnloadPanelCommand::Unload(UIPanel& panel, UIManager* manager)
{
    panel.DeInitialize();
    // Looked up while the panel still hangs in the hierarchy; once it is destroyed there is no
    // parent to search from.
    PanelLayer* layer = panel.GetComponentInParent<PanelLayer>(true);
    if (layer) layer->RemovePanel(panel);
    engine::DestroyImmediate(&panel.GetSceneObject());
    // Comes last, when the panel is off the layer and destroyed, so the manager can judge whether
    // the layer is empty.
    if (manager && layer) manager->TryDestroyLayer(*layer);
}

} // namespace Orvex::Core::UI
