#pragma once

namespace Game {

// The baked lighting that level templates carry.
void RegisterLightingTypes();

} // namespace Game
