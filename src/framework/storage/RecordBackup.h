#pragma once

#include "engine/storage/IKeyValueStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace Orvex::Storage {

// Keeps a stored text that a load could not fully read, so that the next save of the model
// cannot destroy what the player had. The newest such text is under "<key>.corrupt"; an older,
// different one is first moved to "<key>.corrupt.1" (or .2, .3... whichever is free), so no
// kept text is ever overwritten.
class RecordBackup {
public:
    static constexpr std::string_view Suffix = ".corrupt";

    static std::string KeyFor(std::string_view key);

    // The key now holding the text; nullopt (after logging) when it could not be written.
    static std::optional<std::string> Keep(engine::IKeyValueStore& store, std::string_view key, std::string_view text);

private:
    static std::optional<std::string> MoveToFreeKey(engine::IKeyValueStore& store, const std::string& backupKey);
};

} // namespace Orvex::Storage
