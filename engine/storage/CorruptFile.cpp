/*
 * Renames a damaged file and its side files out of the way under one new name. A free name is
 * chosen first, counting a name as taken if the file or a side file of that name exists; then the
 * main file moves, followed by whichever side files are present. The result is the new path only
 * if every rename worked, and renames already done are not undone after a failure.
 */
#include "engine/storage/CorruptFile.h"

#include "engine/log/Log.h"

#include <fmt/chrono.h>

#include <array>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::CorruptFile {
namespace {

constexpr std::array<std::string_view, 3> SideFileSuffixes = {"-wal", "-shm", "-journal"};
constexpr int MaxNameAttempts = 1000;

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix)
{
    std::filesystem::path result = file;
    // Appends to the file name itself rather than adding a path element: "prefs.db" becomes
    // "prefs.db-wal".
    result += std::string(suffix);
    return result;
}

bool AnyExists(const std::filesystem::path& file)
{
    std::error_code error;
    // symlink_status looks at the link and not its target, so a dangling link also counts as
    // taken.
    if (std::filesystem::exists(std::filesystem::symlink_status(file, error))) return true;
    for (std::string_view suffix : SideFileSuffixes) {
        if (std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(file, suffix), error))) return true;
    }
    return false;
}

std::optional<std::filesystem::path> FreeName(const std::filesystem::path& file,
                                              std::chrono::system_clock::time_point now)
{
    const std::string base = fmt::format("{}.corrupt-{:%Y%m%d-%H%M%S}", file.string(),
                                         fmt::gmtime(std::chrono::system_clock::to_time_t(now)));
    // The stamp has whole seconds, so a second move within one second needs the counter. The first
    // attempt is the bare name, the next ends in "-2".
    for (int attempt = 1; attempt <= MaxNameAttempts; ++attempt) {
        std::filesystem::path candidate = attempt == 1 ? base : fmt::format("{}-{}", base, attempt);
        if (!AnyExists(candidate)) return candidate;
    }
    return std::nullopt;
}

bool Move(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        Log::Error("Could not move '{}' aside to '{}': {}", from.string(), to.string(), error.message());
        return false;
    }
    return true;
}

} // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::chrono::system_clock::time_point now)
{
    const std::optional<std::filesystem::path> target = FreeName(file, now);
    if (!target) {
        Log::Error("Could not find a free name to move '{}' aside", file.string());
        return std::nullopt;
    }
    bool moved = Move(file, *target);
    for (std::string_view suffix : SideFileSuffixes) {
        const std::filesystem::path side = WithSuffix(file, suffix);
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(side, error))) {
            // Move stands first so that it runs even after an earlier failure; the other way
            // round, && would skip the remaining side files.
            moved = Move(side, WithSuffix(*target, suffix)) && moved;
        }
    }
    if (!moved) return std::nullopt;
    return target;
}

} // namespace engine::CorruptFile
