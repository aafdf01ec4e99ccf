#pragma once

#include "services/analytics/AnalyticsJson.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/OrvexAdsAnalytics.h"
#include "services/analytics/OrvexAdsInstaller.h"

#include "sdk/analytics/RecordingAnalyticsSink.h"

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

// A service with no flag of its own, so every event, whatever its mask, reaches it once; it
// writes them to the sink as they come.
class EveryEventManager : public Orvex::Core::Analytics::AnalyticsManager {
public:
    void Inject(engine::Injector& injector) override
    {
        AnalyticsManager::Inject(injector);
        injector.Get(m_sink);
    }
    Orvex::Core::Analytics::AnalyticsType AnalyticsType() const override { return Orvex::Core::Analytics::AnalyticsType{0}; }
    bool IsInitialized() const override { return true; }

protected:
    void SendEvent(const std::string& customEvent, const Orvex::Core::Analytics::AnalyticsParameters& customEventParams) override
    {
        m_sink->LogEvent("any", customEvent, Orvex::Core::Analytics::ToJson(customEventParams));
    }

private:
    sdk::AnalyticsSink* m_sink = nullptr;
};

// The analytics hub of a test with one service that takes every event at once and writes it to
// the sink. Needs a running engine.
class SinkAnalytics {
public:
    explicit SinkAnalytics(sdk::AnalyticsSink& sink)
        : m_sink(sink)
    {
    }

    // Puts the hub in place of the container's analytics service; the manager comes at Start.
    void Install(engine::DiContainer& container)
    {
        container.Bind<sdk::AnalyticsSink>().FromInstance(&m_sink);
        Orvex::Core::Analytics::OrvexAdsInstaller::BindHub(container, hub);
        m_container = &container;
    }
    // Once the container has started.
    void Start() { MakeManager<EveryEventManager>(*m_container); }

    // The test's own: the process-wide hub would carry fillers and statuses between tests.
    Orvex::Core::Analytics::OrvexAdsAnalytics hub;

private:
    sdk::AnalyticsSink& m_sink;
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
