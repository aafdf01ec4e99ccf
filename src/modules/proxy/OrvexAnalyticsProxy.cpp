/*
 * Passes analytics calls on to the wrapped service and registers a filler there that puts the
 * running time into event parameters. Inject has to come first, because the forwarding methods use
 * the pointer it sets.
 */
#include "modules/proxy/OrvexAnalyticsProxy.h"

#include "engine/core/Engine.h"

#include <cstdint>

namespace Orvex::Modules::Core::Proxy {

using namespace Orvex::Core::Analytics;

OrvexAnalyticsProxy::~OrvexAnalyticsProxy()
{
    // Undoes the registration made in Inject, so the service does not keep an entry from a proxy
    // that is gone.
    if (m_analytics && m_filler) m_analytics->ParametersFiller().Remove(m_filler);
}

void OrvexAnalyticsProxy::Inject(engine::Injector& injector)
{
    // With no service there is nothing to register on, and the filler id stays 0.
    if (!injector.GetDecorated(m_analytics)) return;
    m_filler = m_analytics->ParametersFiller().Add(SetDefaultParameters);
}

Orvex::Core::Analytics::ParametersFiller& OrvexAnalyticsProxy::ParametersFiller()
{
    return m_analytics->ParametersFiller();
}

void OrvexAnalyticsProxy::CustomEvent(
    std::string_view eventName, const AnalyticsParameters& parameters, AnalyticsType analyticsType, bool trackDefaultParams)
{
    m_analytics->CustomEvent(eventName, parameters, analyticsType, trackDefaultParams);
}

void OrvexAnalyticsProxy::CustomEvent(const AnalyticsEvent& analyticsEvent, AnalyticsType analyticsType, bool trackDefaultParams)
{
    m_analytics->CustomEvent(analyticsEvent, analyticsType, trackDefaultParams);
}

void OrvexAnalyticsProxy::OnShareAnalyticsDataValueSet(AnalyticsStatus status)
{
    m_analytics->OnShareAnalyticsDataValueSet(status);
}

void OrvexAnalyticsProxy::SetDefaultParameters(AnalyticsParameters& parameters)
{
    const double seconds = engine::Engine::Current().Time().RealtimeSinceStartup();
    // The cast drops the fraction: 59.9 seconds are sent as 59.
    parameters.Set("secs_in_game", static_cast<std::int32_t>(seconds));
}

} // namespace Orvex::Modules::Core::Proxy
