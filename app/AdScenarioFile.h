#pragma once

#include "sdk/ads/AdScenario.h"

#include <optional>
#include <string>

namespace app {

// The scenario named on the command line: a file when one exists at that path, else one shipped
// under content/scenarios/ads by that name; empty means "default". Nothing (after logging)
// when neither reads.
std::optional<sdk::AdScenario> LoadAdScenario(const std::string& nameOrFile);

} // namespace app
