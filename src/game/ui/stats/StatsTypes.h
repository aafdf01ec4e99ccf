#pragma once

namespace Game::UI {

// The fighter stats overlay, its name labels and their floating messages.
void RegisterStatsTypes();

} // namespace Game::UI
