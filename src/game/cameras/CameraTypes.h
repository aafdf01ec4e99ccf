#pragma once

namespace Game {

// The game's camera behaviours, by the names content uses for them.
void RegisterCameraTypes();

} // namespace Game
