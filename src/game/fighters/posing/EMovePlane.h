#pragma once

#include <cstdint>

namespace Game {

// The plane pose handles move in: fight levels pose in the vertical x–y plane (a handle keeps
// its z), bonus levels in the vertical y–z plane (a handle keeps its x).
enum class EMovePlane : std::int32_t { Fight = 0, Bonus = 1 };

} // namespace Game
