#pragma once

#include "services/analytics/AnalyticsParameters.h"

#include <nlohmann/json.hpp>

namespace Orvex::Core::Analytics {

// Parameters as a JSON object in their order: texts quoted, numbers and booleans bare, nothing
// as null.
nlohmann::ordered_json ToJson(const AnalyticsParameters& parameters);

} // namespace Orvex::Core::Analytics
