#pragma once

#include "sdk/core/ScheduledCalls.h"

#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace sdk {

// The iPhone's tracking-consent dialog: a request shows it, and the player's scripted answer
// comes back through the answer notification a little later.
class TrackingConsentDialog {
public:
    enum class AuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

    void RequestAuthorization();
    AuthorizationStatus Status() const { return m_status; }

    void SetAnswer(AuthorizationStatus answer) { m_answer = answer; }
    void SetAnswerDelay(float seconds) { m_delay = seconds; }

    engine::Event<AuthorizationStatus> AuthorizationRequestDone;

    const std::vector<std::string>& Calls() const { return m_calls; }

private:
    AuthorizationStatus m_status = AuthorizationStatus::NotDetermined;
    AuthorizationStatus m_answer = AuthorizationStatus::Authorized;
    float m_delay = 2.0f;
    std::vector<std::string> m_calls;
    ScheduledCalls m_later;
};

} // namespace sdk
