#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/reactive/ReactiveProperty.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class IKeyValueStore;
}

namespace sdk {
class FirebaseSdk;
}

namespace Orvex::Core::Analytics {
class OrvexAdsAnalytics;
}

namespace Orvex::Core::Firebase {

class FirebaseConfig;

// A remote value that did not parse and what was applied in its place.
using ConfigIssue = std::map<std::string, std::string, std::less<>>;

// Brings the Firebase SDK up at start: dependencies, the app, crash reports and push messages,
// the installation token, then the remote-config fetch and activation. It applies remote values
// to every live config on request, falling back, key by key, to the last good text kept under
// "firebase_default_config".
class FirebaseManager : public engine::Behaviour {
public:
    // The package manager, set when its object is made.
    static FirebaseManager* Instance() { return s_instance; }

    void Inject(engine::Injector& injector) override;

    const engine::ReadOnlyReactiveProperty<bool>& IsReady() const { return m_isReady; }
    const engine::ReadOnlyReactiveProperty<bool>& IsFetched() const { return m_isFetched; }
    const engine::ReadOnlyReactiveProperty<bool>& IsFetchTried() const { return m_isFetchTried; }
    bool IsRemoteConfigEnable() const;
    // The player's A/B group; empty until the SDK is ready.
    std::string GroupID() const;

    // The activated remote text of the key; empty when there is none.
    std::string GetConfig(std::string_view key) const;
    std::string GetDefaultConfig(std::string_view key) const;
    void SetDefaultValue(std::string_view key, std::string value);
    void SaveDefaultConfigs();

    void HandleRemoteConfigIssue(std::string_view parameterName, std::string_view receivedValue, std::string_view appliedValue);
    // Applies the remote values to every live config, keeps the cache and announces the update.
    void UpdateConfigs(bool isTimeOut);
    // The remote keys the last update wrote into a field, in the order they were applied.
    const std::vector<std::string>& AppliedKeys() const { return m_appliedKeys; }

    engine::Event<bool>& EventOnConfigUpdated() { return m_eventOnConfigUpdated; }
    engine::Event<const ConfigIssue&>& EventOnConfigIssue() { return m_eventOnConfigIssue; }

    sdk::FirebaseSdk* Sdk() const { return m_sdk; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Where the game's variant differs from the package's.
    virtual std::string_view SdkLogLevel() const { return "Error"; }
    virtual bool UsesCloudMessages() const { return true; }
    virtual void SetInstance(FirebaseManager* manager);

private:
    void PrepareDefaultConfigs();
    void CheckAndFixDependencies();
    void GetTokenAsync();
    void FetchConfig();

    static inline FirebaseManager* s_instance = nullptr;

    FirebaseConfig* m_config = nullptr;
    sdk::FirebaseSdk* m_sdk = nullptr;
    engine::IKeyValueStore* m_store = nullptr;
    // "ab_segment" goes straight to the hub: the bound one, else the process's.
    Analytics::OrvexAdsAnalytics* m_hub = nullptr;
    engine::ReactiveProperty<bool> m_isReady{false};
    engine::ReactiveProperty<bool> m_isFetched{false};
    engine::ReactiveProperty<bool> m_isFetchTried{false};
    std::map<std::string, std::string, std::less<>> m_defaultConfigs;
    std::vector<std::string> m_appliedKeys;
    engine::Event<bool> m_eventOnConfigUpdated;
    engine::Event<const ConfigIssue&> m_eventOnConfigIssue;
};

} // namespace Orvex::Core::Firebase
