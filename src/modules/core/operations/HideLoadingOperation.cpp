/*
 * Waits until the loading awaiter lets go, then hides the loading panel and finishes with success;
 * the callback relies on the operation staying alive until Finish.
 */
#include "modules/core/operations/HideLoadingOperation.h"

#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanels.h"
#include "framework/ui/loading/UILoadingAwaiter.h"

#include "engine/di/Injector.h"

namespace Orvex::Modules::Core {

void HideLoadingOperation::Inject(engine::Injector& injector)
{
    injector.Get(m_uiLoadingAwaiter);
    injector.Get(m_uiManager);
}

void HideLoadingOperation::Start()
{
    m_uiLoadingAwaiter->Wait([this] {
        m_uiManager->HidePanel(Orvex::Core::UI::UIPanels::LoadingPanel);
        Finish(true);
    });
}

} // namespace Orvex::Modules::Core
