#pragma once

namespace Game::UI {

// Registers the weapon-set choice's components and the configs and scene holders it stands on.
void RegisterWeaponChoiceTypes();

} // namespace Game::UI
