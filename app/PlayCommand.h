#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace app {

struct PlayOptions {
    std::optional<std::filesystem::path> dataDir; // none: the default data directory
    bool fresh = false;
    std::uint32_t seed = 1;
    // Levels the autopilot plays before the run stops; 0: the run stops at the first fight.
    int levels = 3;
    // A scenario file, or the name of one under content/scenarios/ads; empty: "default".
    std::string ads;
    // "android" or "iphone".
    std::string platform = "android";
    // How the remote-config fetch goes (see sdk::FirebaseScenario); empty: it fails at once.
    std::filesystem::path remoteConfig;
    // Levels add the game's debug pages (developer builds only).
    bool debugConsole = false;
};

// Boots the game headless and plays it, writing a transcript. Returns the process exit code.
int Play(const PlayOptions& options, std::ostream& out);

} // namespace app
