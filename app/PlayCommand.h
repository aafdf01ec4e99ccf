#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>

namespace app {

struct PlayOptions {
    std::filesystem::path dataDir; // empty: the default data directory
    bool fresh = false;
    std::uint32_t seed = 1;
    // How the remote-config fetch goes (see sdk::FirebaseScenario); empty: it fails at once.
    std::filesystem::path remoteConfig;
};

// Boots the game headless and plays it, writing a transcript. Returns the process exit code.
int Play(const PlayOptions& options, std::ostream& out);

} // namespace app
