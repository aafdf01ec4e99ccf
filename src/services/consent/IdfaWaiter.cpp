#include "services/consent/IdfaWaiter.h"

namespace Orvex::Core::Consent {

IdfaWaiter::~IdfaWaiter()
{
    if (m_completed) m_completed->Dispose();
}

void IdfaWaiter::Inject(engine::Injector& injector)
{
    ServiceWaiter::Inject(injector);
    injector.Get(m_idfaController);
}

void IdfaWaiter::Execute()
{
    if (!m_idfaController) {
        CompleteStep(true);
        return;
    }
    // The first true value ends the step; the property gives its current value at once.
    m_completed = m_idfaController->Completed().Subscribe([this](bool completed) {
        if (!completed || m_done) return;
        m_done = true;
        CompleteStep(true);
    });
    m_idfaController->ShowRequest();
}

} // namespace Orvex::Core::Consent
