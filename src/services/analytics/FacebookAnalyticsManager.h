/*
 * Declares the service manager for Facebook, whose readiness comes from a separate FacebookManager
 * instead of an SDK pointer of its own.
 */
#pragma once

#include "services/analytics/AnalyticsManager.h"

#include "engine/reactive/Disposable.h"

namespace Orvex::Core::Analytics {

class FacebookManager;

// Facebook keeps its events until the SDK reports itself initialised.
class FacebookAnalyticsManager : public AnalyticsManager {
public:
    void Inject(engine::Injector& injector) override;

    Analytics::AnalyticsType AnalyticsType() const override { return Analytics::AnalyticsType::Facebook; }
    bool IsInitialized() const override;

    void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void SendEvent(const std::string& customEvent, const AnalyticsParameters& customEventParams) override;

private:
    // Switches automatic event logging and advertiser ID collection together.
    void ApplyToSdk(bool isEnabled);

    // Null when none is bound; IsInitialized is then false and events are not passed to the SDK
    // here.
    FacebookManager* m_facebookManager = nullptr;
    engine::Subscription m_initialized;
};

} // namespace Orvex::Core::Analytics
