#pragma once

#include <cstdint>
#include <ostream>

namespace app {

struct PlayOptions {
    std::uint32_t seed = 1;
    double seconds = 1.0;
};

// Boots the game headless and plays it, writing a transcript. Returns the process exit code.
int Play(const PlayOptions& options, std::ostream& out);

} // namespace app
