#pragma once

namespace Game {

// The pose-handle markers of the fight HUD, by the names content uses for them.
void RegisterPosingUiTypes();

} // namespace Game
