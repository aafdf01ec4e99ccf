#pragma once

namespace Game {

// The game flow's types that content names by "$type".
void RegisterGameFlowTypes();

} // namespace Game
