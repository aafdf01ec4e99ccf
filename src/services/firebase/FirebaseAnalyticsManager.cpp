/*
 * Passes analytics events to the SDK held by the bound Firebase manager. Start either runs
 * OnInitialized at once, when the manager is already ready, or subscribes to its ready flag and
 * runs it later. The SDK's collection switch follows the send status, first on initialisation and
 * then on each later change. With no manager or no SDK, nothing is sent from here.
 */
#include "services/firebase/FirebaseAnalyticsManager.h"

#include "services/firebase/FirebaseManager.h"

#include "sdk/firebase/FirebaseSdk.h"

#include "engine/di/Injector.h"

#include <type_traits>
#include <vector>

namespace Orvex::Core::Firebase {
namespace {

std::vector<sdk::FirebaseParameter> ToFirebaseParameters(const Analytics::AnalyticsParameters& parameters)
{
    std::vector<sdk::FirebaseParameter> converted;
    converted.reserve(parameters.Size());
    for (const auto& [key, value] : parameters) {
        std::visit(
            [&](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                // bool is an integral type in C++, so the next branch excludes it by name: 3 goes
                // out as an integer, 2.5f as the double 2.5 and true as text.
                if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                    converted.push_back({key, static_cast<double>(held)});
                else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
                    converted.push_back({key, static_cast<std::int64_t>(held)});
                else converted.push_back({key, Analytics::ToSdkText(value)});
            },
            value);
    }
    return converted;
}

} // namespace

void FirebaseAnalyticsManager::Inject(engine::Injector& injector)
{
    AnalyticsManager::Inject(injector);
    injector.GetOptional(m_firebaseManager);
}

bool FirebaseAnalyticsManager::IsInitialized() const
{
    return m_firebaseManager && m_firebaseManager->IsReady().Value();
}

void FirebaseAnalyticsManager::Start()
{
    if (!m_firebaseManager) return;
    if (IsInitialized()) {
        // Ready before this manager started: what waited goes out now, not never.
        OnInitialized();
        return;
    }
    m_initDisposable = m_firebaseManager->IsReady().AsObservable().Skip(1).Subscribe([this](bool) { OnInitialized(); });
}

void FirebaseAnalyticsManager::OnDestroy()
{
    // The callback captures this, so it must not outlive the object. The subscription is set only
    // when Start had to wait.
    if (m_initDisposable) m_initDisposable->Dispose();
}

void FirebaseAnalyticsManager::OnInitialized()
{
    if (sdk::FirebaseSdk* firebase = m_firebaseManager->Sdk())
        firebase->SetAnalyticsCollectionEnabled(Analytics::AnalyticsStatusExtension::IsEnabled(SendStatus()));
    AnalyticsManager::OnInitialized();
}

void FirebaseAnalyticsManager::OnShareAnalyticsDataValueSet(Analytics::AnalyticsStatus status)
{
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    // A status that comes before the manager is ready is not passed to the SDK; OnInitialized
    // reads SendStatus() when its turn comes.
    if (!IsInitialized()) return;
    if (sdk::FirebaseSdk* firebase = m_firebaseManager->Sdk())
        firebase->SetAnalyticsCollectionEnabled(Analytics::AnalyticsStatusExtension::IsEnabled(status));
}

void FirebaseAnalyticsManager::SendEvent(const std::string& customEvent, const Analytics::AnalyticsParameters& customEventParams)
{
    if (!IsInitialized()) return;
    if (sdk::FirebaseSdk* firebase = m_firebaseManager->Sdk()) firebase->LogEvent(customEvent, ToFirebaseParameters(customEventParams));
}

} // namespace Orvex::Core::Firebase
