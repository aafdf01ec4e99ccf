/*
 * Brings Firebase up through a chain of SDK callbacks and applies remote values when asked. Start
 * loads the cached fallback texts, then the dependency check, token request, fetch and activation
 * follow, each begun from the callback of the one before. Progress shows in three flags: ready,
 * fetched and fetch tried. UpdateConfigs stands outside the chain and is called by the start-up
 * step once it stops waiting.
 */
#include "services/firebase/FirebaseManager.h"

#include "services/analytics/OrvexAdsAnalytics.h"
#include "services/firebase/ConfigMapper.h"
#include "services/firebase/FirebaseConfig.h"
#include "services/firebase/FirebaseExtensions.h"
#include "services/firebase/FirebaseManagerCloudMessage.h"

#include "sdk/firebase/FirebaseSdk.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/storage/IKeyValueStore.h"

#include <nlohmann/json.hpp>

namespace Orvex::Core::Firebase {

void FirebaseManager::Inject(engine::Injector& injector)
{
    injector.Get(m_config);
    injector.GetOptional(m_sdk);
    injector.GetOptional(m_store);
    // The process-wide hub stands in when none is bound, which is why FetchConfig uses m_hub
    // without a null check.
    if (!injector.GetOptional(m_hub)) m_hub = &Analytics::OrvexAdsAnalytics::Instance();
}

void FirebaseManager::Awake()
{
    SetInstance(this);
}

// Virtual so that each variant keeps its own static pointer: the game's manager does not show up
// in FirebaseManager::Instance().
void FirebaseManager::SetInstance(FirebaseManager* manager)
{
    s_instance = manager;
}

void FirebaseManager::OnDestroy()
{
    if (UsesCloudMessages()) FirebaseManagerCloudMessage::DeinitCloudMessage();
    SetInstance(nullptr);
}

bool FirebaseManager::IsRemoteConfigEnable() const
{
    return m_config && m_config->IsRemoteConfigEnable();
}

std::string FirebaseManager::GroupID() const
{
    return m_isReady.Value() ? GetConfig(FirebaseConfig::GroupIdKey) : std::string();
}

std::string FirebaseManager::GetConfig(std::string_view key) const
{
    return m_sdk ? m_sdk->GetValue(key) : std::string();
}

// An unknown key and a stored empty text look the same to the caller: both give an empty string.
std::string FirebaseManager::GetDefaultConfig(std::string_view key) const
{
    const auto found = m_defaultConfigs.find(key);
    return found == m_defaultConfigs.end() ? std::string() : found->second;
}

void FirebaseManager::SetDefaultValue(std::string_view key, std::string value)
{
    m_defaultConfigs.insert_or_assign(std::string(key), std::move(value));
}

// The map is stored as one JSON object of texts, so key speed with text 5 becomes {"speed":"5"}.
// PrepareDefaultConfigs reads back this shape and leaves out values that are not strings.
void FirebaseManager::SaveDefaultConfigs()
{
    if (!m_store) return;
    nlohmann::ordered_json cache = nlohmann::ordered_json::object();
    for (const auto& [key, value] : m_defaultConfigs) cache[key] = value;
    m_store->SetString(FirebaseConfig::DefaultConfigsKey, cache.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void FirebaseManager::HandleRemoteConfigIssue(std::string_view parameterName, std::string_view receivedValue, std::string_view appliedValue)
{
    // FirebaseEventsHandler looks these three names up; a name changed on one side only would give
    // empty texts there without an error.
    const ConfigIssue issue{{"parameter_name", std::string(parameterName)}, {"received_value", std::string(receivedValue)},
        {"applied_value", std::string(appliedValue)}};
    m_eventOnConfigIssue.Raise(issue);
}

void FirebaseManager::UpdateConfigs(bool isTimeOut)
{
    // Without an SDK (the editor) nothing was fetched: there is nothing to apply or report.
    if (!IsRemoteConfigEnable() || !m_sdk) return;
    // Cleared first so that the list describes this update alone. Saving comes after the mapping,
    // which can change the fallback texts.
    m_appliedKeys.clear();
    for (RemoteConfigs::RemoteConfig* config : FirebaseExtensions::GetAllRemoteConfigs())
        ConfigMapper::SetRemappedData(*config, *this, m_appliedKeys);
    SaveDefaultConfigs();
    m_eventOnConfigUpdated.Raise(isTimeOut);
}

void FirebaseManager::Start()
{
    // The fallbacks must be in place before the chain starts: an update needs them and afterwards
    // writes the whole map back over the stored cache.
    PrepareDefaultConfigs();
    CheckAndFixDependencies();
}

void FirebaseManager::PrepareDefaultConfigs()
{
    m_defaultConfigs.clear();
    const std::string text = m_store ? m_store->GetString(FirebaseConfig::DefaultConfigsKey) : std::string();
    if (text.empty()) return;
    // With exceptions off, broken text gives a discarded value, which is not an object, so it
    // takes the same path as valid JSON of another kind, such as [1].
    const auto cache = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!cache.is_object()) {
        engine::Log::Error("FirebaseManager: the cached remote values under '{}' are unreadable; starting with none",
            FirebaseConfig::DefaultConfigsKey);
        return;
    }
    for (const auto& [key, value] : cache.items()) {
        if (value.is_string()) m_defaultConfigs.insert_or_assign(key, value.get<std::string>());
        else engine::Log::Error("FirebaseManager: the cached remote value of '{}' is not a text; it is left out", key);
    }
}

void FirebaseManager::CheckAndFixDependencies()
{
    if (!m_sdk) {
        // The editor's case: start-up goes on at once and every config keeps its authored values.
        engine::Log::Info("FirebaseManager: no Firebase SDK in this build; remote config is off");
        m_isFetchTried.SetValue(true);
        return;
    }
    m_sdk->CheckAndFixDependenciesAsync([this](std::string_view status) {
        // The chain stops here with fetch tried still false, so FirebaseWaiter leaves by its
        // timer.
        if (status != "Available") {
            engine::Log::Warning("Could not resolve all Firebase dependencies: {}", status);
            return;
        }
        m_isReady.SetValue(true);
        if (!m_sdk->GetDefaultApp()) {
            engine::Log::Error("Error occured while try get FirebaseApp. See console for details");
            m_isReady.SetValue(false);
            m_isFetchTried.SetValue(true);
            return;
        }
        m_sdk->SetLogLevel(SdkLogLevel());
        m_sdk->SetCrashlyticsCollectionEnabled(true);
        if (UsesCloudMessages()) FirebaseManagerCloudMessage::InitCloudMessage(*m_sdk, m_store);
        GetTokenAsync();
    });
}

void FirebaseManager::GetTokenAsync()
{
    m_sdk->GetTokenAsync(true, [this](bool succeeded, const std::string&) {
        // The token is a credential of the installation: it is never written anywhere.
        if (succeeded) engine::Log::Info("FirebaseManager: installation token received");
        // The fetch does not depend on the token's success. With remote config off the chain ends
        // here, and FirebaseWaiter does not wait in that case.
        if (IsRemoteConfigEnable()) FetchConfig();
    });
}

void FirebaseManager::FetchConfig()
{
    m_sdk->FetchAsync(0.0, [this](sdk::FirebaseScenario::FetchOutcome outcome) {
        m_sdk->ActivateAsync([this, outcome](bool) {
            // Fetched must be set before fetch tried, because FirebaseWaiter reads it as soon as
            // fetch tried changes. Activation runs whatever the fetch outcome, and its own result
            // is not used.
            m_isFetched.SetValue(outcome != sdk::FirebaseScenario::FetchOutcome::Failure);
            if (m_isFetched.Value()) {
                const std::string groupId = GetConfig(FirebaseConfig::GroupIdKey);
                if (!groupId.empty())
                    m_hub->CustomEvent("ab_segment", {{"segment_name", groupId}},
                        Analytics::AnalyticsType::Default, false);
            }
            m_isFetchTried.SetValue(true);
        });
    });
}

} // namespace Orvex::Core::Firebase
