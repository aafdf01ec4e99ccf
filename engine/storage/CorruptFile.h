#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

namespace engine::CorruptFile {

// Moves an unreadable file aside as "<name>.corrupt-YYYYMMDD-HHMMSS" (UTC), with "-2", "-3"...
// added when that name is taken, so it can be looked at later and is never overwritten.
// SQLite side files ("-wal", "-shm", "-journal") go with it under the same new name:
// a WAL left behind would be replayed into the fresh database.
// Returns the new path of the file, or nullopt (after logging) when something could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::chrono::system_clock::time_point now);

} // namespace engine::CorruptFile
