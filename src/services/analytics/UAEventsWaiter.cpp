/*
 * Runs the controller's launch bookkeeping at its turn in start-up and completes successfully at
 * once, even when there is no controller.
 */
#include "services/analytics/UAEventsWaiter.h"

#include "services/analytics/UAEventsController.h"

namespace Orvex::Core::Analytics {

void UAEventsWaiter::Inject(engine::Injector& injector)
{
    AbstractWaiter::Inject(injector);
    injector.Get(m_uaEventsController);
}

void UAEventsWaiter::Execute()
{
    if (m_uaEventsController) m_uaEventsController->Init();
    Complete(true);
}

} // namespace Orvex::Core::Analytics
