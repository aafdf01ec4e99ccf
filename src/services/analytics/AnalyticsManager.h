#pragma once

#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/AnalyticsStatus.h"
#include "services/analytics/AnalyticsType.h"

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace Orvex::Core::Analytics {

class OrvexAdsAnalytics;

// One receiving service behind the analytics hub: it takes the events whose mask holds its own
// flag and sends them to its SDK, or keeps them, in arrival order, until the SDK is ready. It is
// registered with the hub while its object is enabled.
class AnalyticsManager : public engine::Behaviour {
public:
    // Off the hub's list however it goes, so the hub never calls a manager that is gone.
    ~AnalyticsManager() override;

    // The hub bound in the container, else the process's one.
    void Inject(engine::Injector& injector) override;

    virtual Analytics::AnalyticsType AnalyticsType() const = 0;
    // Whether the SDK can take events now.
    virtual bool IsInitialized() const = 0;

    Analytics::AnalyticsStatus SendStatus() const { return m_sendStatus; }
    const std::vector<AnalyticsEvent>& AwaitingAnalyticsEvents() const { return m_awaitingAnalyticsEvents; }

    // Disabled empties the queue; a status that lets events through while the SDK is ready
    // sends what waited.
    virtual void OnShareAnalyticsDataValueSet(Analytics::AnalyticsStatus status);

    // The hub it is registered with is going: it is told nothing more.
    void ForgetHub(const OrvexAdsAnalytics& hub);

    // Called by the hub for every event.
    void CustomEvent(const AnalyticsEvent& analyticsEvent, Analytics::AnalyticsType mask);
    // Straight to the SDK: no mask, status or readiness test.
    void CustomEvent(const std::string& customEvent, const AnalyticsParameters& customEventParams = {});

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // A subclass calls this when its SDK has become ready.
    virtual void OnInitialized();
    virtual void SendEvent(const std::string& customEvent, const AnalyticsParameters& customEventParams) = 0;

private:
    void SendAwaitingAnalyticsEvents();

    OrvexAdsAnalytics* m_hub = nullptr;
    Analytics::AnalyticsStatus m_sendStatus = Analytics::AnalyticsStatus::Enabled;
    std::vector<AnalyticsEvent> m_awaitingAnalyticsEvents;
};

} // namespace Orvex::Core::Analytics
