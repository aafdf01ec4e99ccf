/*
 * Finds the folder for player data and makes sure it exists. Resolve refuses an empty explicit
 * path, lets Locate choose among the explicit path and two environment variables, and hands the
 * choice to Create, so a returned path was a directory at that moment.
 */
#include "engine/storage/DataDirectory.h"

#include "engine/log/Log.h"

#include <cstdlib>
#include <system_error>

namespace engine::DataDirectory {
namespace {

constexpr std::string_view AppFolderName = "pinfray";

// The base directory rules say an empty or relative variable counts as unset.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::optional<std::filesystem::path> Locate(const std::optional<std::filesystem::path>& explicitPath)
{
    // An explicit path is taken as given, even a relative one; only the environment variables must
    // be absolute.
    if (explicitPath) return explicitPath;
    if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *dataHome / AppFolderName;
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / AppFolderName;
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> Resolve(const std::optional<std::filesystem::path>& explicitPath)
{
    // Checked before Locate, which would accept an empty path because the optional does hold a
    // value.
    if (explicitPath && explicitPath->empty()) {
        Log::Error("The data directory given is empty: name a folder, or leave --data-dir out to use the default one");
        return std::nullopt;
    }
    std::optional<std::filesystem::path> directory = Locate(explicitPath);
    if (!directory) {
        Log::Error("No data directory: pass --data-dir or set XDG_DATA_HOME or HOME");
        return std::nullopt;
    }
    if (!Create(*directory)) return std::nullopt;
    return directory;
}

bool Create(const std::filesystem::path& directory)
{
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // The return value of create_directories is not used, since it is false for a directory that
    // already exists. The error code and a look at the result decide instead.
    if (error || !std::filesystem::is_directory(directory, error)) {
        Log::Error("Could not create the directory '{}': {}", directory.string(),
                   error ? error.message() : "a file is in the way");
        return false;
    }
    return true;
}

} // namespace engine::DataDirectory
