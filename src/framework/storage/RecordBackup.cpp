/*
 * Copies an unreadable stored text to a second key in the same store. The newest copy takes the
 * plain backup key, and a different text already there is first copied to a numbered one.
 */
#include "framework/storage/RecordBackup.h"

#include "engine/log/Log.h"
#include "engine/serialization/PrintableText.h"

#include <fmt/format.h>

namespace Orvex::Storage {

std::string RecordBackup::KeyFor(std::string_view key)
{
    return fmt::format("{}{}", key, Suffix);
}

std::optional<std::string> RecordBackup::Keep(engine::IKeyValueStore& store, std::string_view key, std::string_view text)
{
    std::string backupKey = KeyFor(key);
    if (store.HasKey(backupKey)) {
        // Loading the same unreadable text again adds no further copy.
        if (store.GetString(backupKey) == text) return backupKey;
        // If the older text cannot be copied, nothing is written, so it stays where it is.
        if (!MoveToFreeKey(store, backupKey)) return std::nullopt;
    }
    if (!store.SetString(backupKey, text)) {
        engine::Log::Error("Could not keep the unreadable text of '{}' under '{}'", engine::PrintableText(key), engine::PrintableText(backupKey));
        return std::nullopt;
    }
    return backupKey;
}

std::optional<std::string> RecordBackup::MoveToFreeKey(engine::IKeyValueStore& store, const std::string& backupKey)
{
    for (int number = 1;; ++number) {
        std::string olderKey = fmt::format("{}.{}", backupKey, number);
        if (store.HasKey(olderKey)) continue;
        // Only a copy: the text also stays under backupKey until Keep overwrites it.
        if (store.SetString(olderKey, store.GetString(backupKey))) return olderKey;
        engine::Log::Error("Could not move the older text of '{}' to '{}'", engine::PrintableText(backupKey), engine::PrintableText(olderKey));
        return std::nullopt;
    }
}

} // namespace Orvex::Storage
