/*
 * Logs each request and schedules the answer, which is read only when the delay ends.
 */
#include "sdk/tracking/TrackingConsentDialog.h"

namespace sdk {

void TrackingConsentDialog::RequestAuthorization()
{
    m_calls.emplace_back("RequestAuthorization()");
    m_later.After(m_delay, [this] {
        // Stored before the event is raised, so a handler that asks Status() already sees the new
        // answer.
        m_status = m_answer;
        AuthorizationRequestDone.Raise(m_status);
    });
}

} // namespace sdk
