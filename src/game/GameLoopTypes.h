#pragma once

namespace Pinfray {

// The main loop's states, config and screens, by the names content uses for them.
void RegisterGameLoopTypes();

} // namespace Pinfray
