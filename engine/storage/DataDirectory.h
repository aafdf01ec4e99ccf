#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::DataDirectory {

// The store file inside the data directory.
inline constexpr std::string_view StoreFileName = "prefs.db";

// The directory for player data: explicitPath (from --data-dir) when not empty,
// else $XDG_DATA_HOME/pinfray, else $HOME/.local/share/pinfray. Created when missing;
// nullopt (after logging) when no location is known or it cannot be created.
std::optional<std::filesystem::path> Resolve(const std::filesystem::path& explicitPath = {});

// Creates the directory and its parents when missing; false (after logging) when it cannot.
bool Create(const std::filesystem::path& directory);

} // namespace engine::DataDirectory
