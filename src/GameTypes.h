#pragma once

namespace Pinfray {

// Registers every game type that content names by "$type"; call once before loading content.
void RegisterGameTypes();

} // namespace Pinfray
