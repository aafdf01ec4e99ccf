#pragma once

#include "services/analytics/AppMetricaAnalyticsManager.h"
#include "services/analytics/OrvexAdsAnalytics.h"
#include "services/analytics/OrvexAdsInstaller.h"

#include "sdk/analytics/RecordingAnalyticsSink.h"
#include "sdk/appmetrica/AppMetrica.h"

#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"

#include <string>

namespace Pinfray::testing {

// A manager component made in code as a template would make it: injected before it wakes.
template <class Manager>
Manager* MakeManager(engine::DiContainer& container, std::string name = "AnalyticsManager")
{
    engine::SceneObject* object = engine::SceneObject::Create(std::move(name));
    object->SetActive(false);
    auto* manager = object->AddComponent<Manager>();
    container.Inject(static_cast<engine::Behaviour&>(*manager));
    object->SetActive(true);
    return manager;
}

// The analytics hub of a test with one service, AppMetrica, which takes every Default event
// at once and writes it to the sink. Needs a running engine.
class SinkAnalytics {
public:
    explicit SinkAnalytics(sdk::AnalyticsSink& sink)
        : appMetrica(&sink)
    {
    }

    // Puts the hub in place of the container's analytics service; the manager comes at Start.
    void Install(engine::DiContainer& container)
    {
        container.Bind<sdk::AppMetrica>().FromInstance(&appMetrica);
        Orvex::Core::Analytics::OrvexAdsInstaller::BindHub(container, hub);
        m_container = &container;
    }
    // Once the container has started.
    void Start() { MakeManager<Orvex::Core::Analytics::AppMetricaAnalyticsManager>(*m_container); }

    sdk::AppMetrica appMetrica;
    // The test's own: the process-wide hub would carry fillers and statuses between tests.
    Orvex::Core::Analytics::OrvexAdsAnalytics hub;

private:
    engine::DiContainer* m_container = nullptr;
};

// The same over a sink that keeps the records.
class RecordedAnalytics : public SinkAnalytics {
public:
    RecordedAnalytics()
        : SinkAnalytics(sink)
    {
    }

    sdk::RecordingAnalyticsSink sink;
};

} // namespace Pinfray::testing
