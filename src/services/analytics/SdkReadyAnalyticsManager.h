#pragma once

#include "services/analytics/AnalyticsManager.h"

#include "engine/di/Injector.h"

namespace Orvex::Core::Analytics {

// A manager whose SDK takes events from the first moment. A status other than enabled that is
// known when the object is made goes to the SDK at once.
template <class Sdk>
class SdkReadyAnalyticsManager : public AnalyticsManager {
public:
    void Inject(engine::Injector& injector) override
    {
        AnalyticsManager::Inject(injector);
        injector.GetOptional(m_sdk);
    }

    bool IsInitialized() const override { return true; }

protected:
    void Awake() override
    {
        AnalyticsManager::Awake();
        if (!AnalyticsStatusExtension::IsEnabled(SendStatus())) OnShareAnalyticsDataValueSet(SendStatus());
    }

    // nullptr in a build without the SDK, where events go nowhere.
    Sdk* m_sdk = nullptr;
};

} // namespace Orvex::Core::Analytics
