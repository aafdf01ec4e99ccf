#pragma once

namespace Game {

// The catapult's behaviours, by the names content uses for them.
void RegisterCatapultTypes();

} // namespace Game
