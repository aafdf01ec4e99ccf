#pragma once

namespace Game {

// The final stage's behaviours and config, by the names content uses for them.
void RegisterFinalTypes();

} // namespace Game
