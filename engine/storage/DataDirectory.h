#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::DataDirectory {

// The store file inside the data directory.
inline constexpr std::string_view StoreFileName = "prefs.db";

// The directory for player data: explicitPath (from --data-dir) when given, else
// $XDG_DATA_HOME/pinfray, else $HOME/.local/share/pinfray. Created when missing; nullopt (after
// logging) when no location is known or it cannot be created. An explicit path that is empty
// is refused rather than taken as "the default": `--data-dir "$UNSET"` must not reach the
// player's real progress.
std::optional<std::filesystem::path> Resolve(const std::optional<std::filesystem::path>& explicitPath = std::nullopt);

// Creates the directory and its parents when missing; false (after logging) when it cannot.
bool Create(const std::filesystem::path& directory);

} // namespace engine::DataDirectory
