#pragma once

#include "services/analytics/AnalyticsParameters.h"

#include "engine/core/Event.h"

#include <functional>

namespace Orvex::Core::Analytics {

// The ordered list of default-parameter functions of an analytics service. Every event sent
// with default parameters passes through all of them, in the order they were added.
class ParametersFiller {
public:
    // Writes its keys into the defaults with AnalyticsParameters::Set.
    using Filler = std::function<void(AnalyticsParameters&)>;
    using Id = engine::Event<AnalyticsParameters&>::Id;

    // Keep the id to remove the filler at tear-down.
    Id Add(Filler filler) { return m_fillers.Add(std::move(filler)); }
    void Remove(Id id) { m_fillers.Remove(id); }

    void Fill(AnalyticsParameters& defaults) { m_fillers.Raise(defaults); }
    bool Empty() const { return m_fillers.Empty(); }

private:
    engine::Event<AnalyticsParameters&> m_fillers;
};

} // namespace Orvex::Core::Analytics
