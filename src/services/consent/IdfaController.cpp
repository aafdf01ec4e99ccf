/*
 * Asks for tracking permission through the platform's dialog and turns the answer into a completed
 * signal, a log line and, for allow or deny, an analytics event. ShowRequest either completes at
 * once or marks the request as shown, subscribes and asks; the answer then arrives in
 * OnAuthorizationRequestDone. Inject must run first, since a missing dialog or store counts as
 * nothing to ask.
 */
#include "services/consent/IdfaController.h"

#include "services/analytics/IAnalytics.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/storage/IKeyValueStore.h"
#include "engine/ui/Device.h"

#include <charconv>
#include <compare>
#include <string>

namespace Orvex::Core::Consent {
namespace {

using Status = sdk::TrackingConsentDialog::AuthorizationStatus;

// "iOS 15.2.1" → {15, 2}; unreadable parts count as 0.
std::pair<int, int> MajorMinor(std::string_view version)
{
    const auto digit = version.find_first_of("0123456789");
    if (digit == std::string_view::npos) return {0, 0};
    version.remove_prefix(digit);
    int major = 0;
    int minor = 0;
    auto [rest, error] = std::from_chars(version.data(), version.data() + version.size(), major);
    // The end is tested before the character is read, as a string_view need not be terminated.
    // "14" has no dot to follow, so the minor part stays 0.
    if (error == std::errc{} && rest != version.data() + version.size() && *rest == '.')
        std::from_chars(rest + 1, version.data() + version.size(), minor);
    return {major, minor};
}

} // namespace

IdfaController::~IdfaController()
{
    // The handler captures this, so an unanswered request must not keep it subscribed.
    if (m_dialog && m_answer) m_dialog->AuthorizationRequestDone.Remove(m_answer);
}

void IdfaController::Inject(engine::Injector& injector)
{
    injector.Get(m_analytics);
    injector.Get(m_store);
    injector.Get(m_dialog);
}

bool IdfaController::IsRequestShowed(const engine::IKeyValueStore& store)
{
    return store.GetInt(SHOWED_KEY, 0) != 0;
}

void IdfaController::SetIsRequestShowed(engine::IKeyValueStore& store, bool showed)
{
    store.SetInt(SHOWED_KEY, showed ? 1 : 0);
}

bool IdfaController::CheckIOSVersion() const
{
    if (engine::Device::Platform() != engine::RuntimePlatform::IPhonePlayer) return false;
    // Pairs compare the major number first and then the minor, as numbers: 15.0 and 14.10 pass
    // against 14.5, while 14.4 does not.
    return MajorMinor(engine::Device::OperatingSystem()) >= MajorMinor(MIN_IOS_VERSION);
}

void IdfaController::ShowRequest()
{
    if (!CheckIOSVersion() || !m_dialog || !m_store || IsRequestShowed(*m_store)) {
        m_completed.SetValue(true);
        return;
    }
    // Marked before the answer is known, so a request left unanswered still counts as shown. The
    // handler is added before the request so that an immediate answer is not missed.
    SetIsRequestShowed(*m_store, true);
    m_answer = m_dialog->AuthorizationRequestDone.Add([this](Status status) { OnAuthorizationRequestDone(status); });
    m_dialog->RequestAuthorization();
}

void IdfaController::OnAuthorizationRequestDone(Status status)
{
    if (m_dialog && m_answer) m_dialog->AuthorizationRequestDone.Remove(m_answer);
    // Zero means no subscription, which keeps the destructor from removing the handler a second
    // time.
    m_answer = 0;
    // Any answer completes the request, a refusal included, so whoever waits on it is released.
    m_completed.SetValue(true);
    const Analytics::AnalyticsParameters parameters{{"popup_type", "native"}};
    switch (status) {
    case Status::NotDetermined: engine::Log::Info("IDFA AuthorizationStatus: NOT_DETERMINED"); break;
    case Status::Restricted: engine::Log::Info("IDFA AuthorizationStatus: RESTRICTED"); break;
    case Status::Denied:
        if (m_analytics) m_analytics->CustomEvent("popup_idfa_deny", parameters);
        engine::Log::Info("IDFA AuthorizationStatus: DENIED");
        break;
    case Status::Authorized:
        if (m_analytics) m_analytics->CustomEvent("popup_idfa_allow", parameters);
        engine::Log::Info("IDFA AuthorizationStatus: AUTHORIZED");
        break;
    }
}

} // namespace Orvex::Core::Consent
