#pragma once

namespace Game::UI {

// The level zones, the zone strip, the sub-level strip and the level label.
void RegisterLevelZonesTypes();

} // namespace Game::UI
