#pragma once

#include "services/firebase/FirebaseManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Core::Analytics {
class IAnalytics;
}

namespace Orvex::Core::Firebase {

struct AffectedParameter {
    std::string ParameterName;
    std::string ReceivedValue;
    std::string AppliedValue;
};

// Turns the manager's remote-config updates into analytics events and, for values that fell
// back, an error line and a non-fatal crash report.
class FirebaseEventsHandler : public engine::Behaviour {
public:
    static constexpr std::string_view REMOTE_CONFIG_APPLIED = "remote_config_applied";
    static constexpr std::string_view REMOTE_CONFIG_RECEIVED = "remote_config_received";
    static constexpr std::string_view REMOTE_CONFIG_TIMEOUT = "remote_config_timeout";
    static constexpr std::string_view ERROR_NAME = "remote_config_issue";

    void Inject(engine::Injector& injector) override;

    // Every issue of the run.
    static const std::vector<AffectedParameter>& AffectedParameters() { return m_affectedParameters; }
    // "[remote_config_issue]: " and the issues as lower-case compact JSON.
    static std::string IssueLine();

protected:
    void Start() override;
    void OnDisable() override;

private:
    // The manager it is placed with, else the live one of either variant.
    FirebaseManager* FindManager() const;
    void OnConfigIssue(const ConfigIssue& issue);
    void OnConfigUpdated(bool isTimeOut);
    void Unsubscribe();

    Analytics::IAnalytics* m_analytics = nullptr;
    // A handle: the manager may go first when their object is destroyed.
    engine::Ref<FirebaseManager> m_firebaseManager;
    engine::Event<const ConfigIssue&>::Id m_issueHandler = 0;
    engine::Event<bool>::Id m_updateHandler = 0;
    bool m_subscribed = false;

    static inline std::vector<AffectedParameter> m_affectedParameters;
};

} // namespace Orvex::Core::Firebase
