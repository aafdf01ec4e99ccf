#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace app {

// `pinfray store list|get|set`: the saved progress as it is stored, to look at and repair.
struct StoreOptions {
    std::filesystem::path dataDir; // empty: the default data directory
    std::string key;
    std::string text;
};

// One line per key: the key, a tab, the kind ("string" or "int"), a tab, and the text's length
// in bytes or the int's value. Each returns the process exit code.
int StoreList(const StoreOptions& options, std::ostream& out, std::ostream& err);
// Writes the stored text exactly, with nothing added; a missing key is an error.
int StoreGet(const StoreOptions& options, std::ostream& out, std::ostream& err);
int StoreSet(const StoreOptions& options, std::ostream& err);

} // namespace app
