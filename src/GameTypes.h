#pragma once

namespace Pinfray {

// Registers every engine and game type that content names by "$type"; call before loading content.
void RegisterGameTypes();

} // namespace Pinfray
