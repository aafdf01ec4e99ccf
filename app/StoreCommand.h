#pragma once

#include "engine/storage/SqliteKeyValueStore.h"

#include <chrono>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace app {

// `pinfray store list|get|set`: the saved progress as it is stored, to look at and repair.
struct StoreOptions {
    std::optional<std::filesystem::path> dataDir; // none: the default data directory
    std::string key;
    std::string text; // "-": read it from standard input
    std::chrono::milliseconds lockWait = engine::SqliteKeyValueStore::DefaultLockWait;
};

// One line per key: the key (escaped, so every key keeps to one line), a tab, the kind
// ("string", "int", or "other" for a value some other program left), a tab, and the int's value
// or the value's length in bytes. Each returns the process exit code.
int StoreList(const StoreOptions& options, std::ostream& out, std::ostream& err);
// Writes the stored value exactly, with nothing added; a missing key is an error.
int StoreGet(const StoreOptions& options, std::ostream& out, std::ostream& err);
// Says what happened to the value itself; a failure to flush it to disk afterwards is a warning.
int StoreSet(const StoreOptions& options, std::istream& in, std::ostream& err);

} // namespace app
