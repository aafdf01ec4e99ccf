#pragma once

namespace Orvex::Core::Services {

// Registers the ad, attribution, privacy, consent, referrer and review types that content names.
void RegisterServiceTypes();

} // namespace Orvex::Core::Services
