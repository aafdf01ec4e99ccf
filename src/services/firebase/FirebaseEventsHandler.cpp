/*
 * Turns the manager's config updates into analytics events and error reports. Issues are collected
 * in a static list as they are raised, and the update event then reads that list to choose what to
 * send. This relies on UpdateConfigs mapping all values before it raises the update. Nothing here
 * clears the list, so an issue also counts in later updates of the run.
 */
#include "services/firebase/FirebaseEventsHandler.h"

#include "services/analytics/IAnalytics.h"
#include "services/firebase/CustomFirebaseManager.h"

#include "sdk/firebase/FirebaseSdk.h"

#include "engine/core/BuildInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace Orvex::Core::Firebase {
namespace {

std::string ValueOf(const ConfigIssue& issue, std::string_view key)
{
    const auto found = issue.find(key);
    return found == issue.end() ? std::string() : found->second;
}

} // namespace

void FirebaseEventsHandler::Inject(engine::Injector& injector)
{
    injector.Get(m_analytics);
}

// Both static instances are tried because each manager variant registers only in its own.
FirebaseManager* FirebaseEventsHandler::FindManager() const
{
    if (auto* beside = GetComponent<FirebaseManager>()) return beside;
    if (auto* package = FirebaseManager::Instance()) return package;
    return CustomFirebaseManager::Instance();
}

void FirebaseEventsHandler::Start()
{
    // A second subscription would overwrite the stored ids, and the first pair of handlers could
    // no longer be removed.
    if (m_subscribed) return;
    m_firebaseManager = FindManager();
    if (!m_firebaseManager) {
        engine::Log::Error("FirebaseEventsHandler: there is no Firebase manager to listen to");
        return;
    }
    m_issueHandler = m_firebaseManager->EventOnConfigIssue().Add([this](const ConfigIssue& issue) { OnConfigIssue(issue); });
    m_updateHandler = m_firebaseManager->EventOnConfigUpdated().Add([this](bool isTimeOut) { OnConfigUpdated(isTimeOut); });
    m_subscribed = true;
}

void FirebaseEventsHandler::OnDisable()
{
    Unsubscribe();
}

void FirebaseEventsHandler::Unsubscribe()
{
    if (!m_subscribed) return;
    m_subscribed = false;
    FirebaseManager* manager = m_firebaseManager.Get();
    if (!manager) return;
    manager->EventOnConfigIssue().Remove(m_issueHandler);
    manager->EventOnConfigUpdated().Remove(m_updateHandler);
}

void FirebaseEventsHandler::OnConfigIssue(const ConfigIssue& issue)
{
    m_affectedParameters.push_back(
        {ValueOf(issue, "parameter_name"), ValueOf(issue, "received_value"), ValueOf(issue, "applied_value")});
}

void FirebaseEventsHandler::OnConfigUpdated(bool isTimeOut)
{
    using Analytics::AnalyticsType;
    // A timeout takes precedence over the issue list: it sends its own event and the error line,
    // which may hold an empty list, but no non-fatal report.
    if (isTimeOut) {
        if (m_analytics) m_analytics->CustomEvent(REMOTE_CONFIG_TIMEOUT, {}, AnalyticsType::AppMetrica, true);
        engine::Log::Error(IssueLine());
        return;
    }
    if (m_affectedParameters.empty()) {
        if (m_analytics) m_analytics->CustomEvent(REMOTE_CONFIG_APPLIED, {}, AnalyticsType::AppMetrica, true);
        return;
    }
    if (m_analytics) m_analytics->CustomEvent(REMOTE_CONFIG_RECEIVED, {}, AnalyticsType::AppMetrica, true);
    const std::string line = IssueLine();
    engine::Log::Error(line);
    FirebaseManager* manager = m_firebaseManager.Get();
    if (sdk::FirebaseSdk* firebase = manager ? manager->Sdk() : nullptr) firebase->LogNonFatal(line);
}

// For example, parameter Speed with received value ABC and applied value 5 ends up in the list as
// {"parametername":"speed","receivedvalue":"abc","appliedvalue":"5"}.
std::string FirebaseEventsHandler::IssueLine()
{
    nlohmann::ordered_json affected = nlohmann::ordered_json::array();
    for (const AffectedParameter& parameter : m_affectedParameters)
        affected.push_back({{"ParameterName", parameter.ParameterName}, {"ReceivedValue", parameter.ReceivedValue},
            {"AppliedValue", parameter.AppliedValue}});
    const nlohmann::ordered_json issue{{"applicationVersion", engine::ApplicationVersion}, {"affectedParameters", affected}};
    // The replace handler keeps dump from throwing when a remote value holds invalid UTF-8.
    // Lower-casing works on the finished text, so it changes keys and values alike.
    std::string text = issue.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "[" + std::string(ERROR_NAME) + "]: " + text;
}

} // namespace Orvex::Core::Firebase
