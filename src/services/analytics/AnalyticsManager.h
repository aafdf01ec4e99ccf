#pragma once

#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/AnalyticsStatus.h"
#include "services/analytics/AnalyticsType.h"

#include "engine/core/IDisposable.h"
#include "engine/di/IInitializable.h"

#include <string>

namespace engine {
class Injector;
}

namespace Orvex::Core::Analytics {

class OrvexAdsAnalytics;

// One receiving service behind the analytics hub: it takes the events whose mask holds its
// own flag and sends them to its SDK. It is registered with the hub from its initialisation
// to its disposal.
class AnalyticsManager : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& injector);
    void Initialize() override;
    void Dispose() override;

    virtual Analytics::AnalyticsType AnalyticsType() const = 0;

    Analytics::AnalyticsStatus SendStatus() const { return m_sendStatus; }
    virtual void OnShareAnalyticsDataValueSet(Analytics::AnalyticsStatus status);

    // Called by the hub for every event; sends it when the mask holds this service's flag and
    // the user has not switched data sharing off.
    void CustomEvent(const AnalyticsEvent& analyticsEvent, Analytics::AnalyticsType mask);

protected:
    virtual void SendEvent(const std::string& customEvent, const AnalyticsParameters& customEventParams) = 0;

private:
    OrvexAdsAnalytics* m_hub = nullptr;
    Analytics::AnalyticsStatus m_sendStatus = Analytics::AnalyticsStatus::Enabled;
};

} // namespace Orvex::Core::Analytics
