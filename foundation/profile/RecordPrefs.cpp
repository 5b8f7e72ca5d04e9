/*
 * Handles the stored texts behind the record templates in the header. StoredText sorts out keys
 * that hold no usable text, and MoveToBackup takes over when a text is there but does not decode.
 */
#include "foundation/profile/RecordPrefs.h"

#include "platform/base/Log.h"

#include <fmt/format.h>

namespace game {

std::string RecordPrefs::BackupKey(std::string_view key, int number) {
    return number <= 1 ? fmt::format("{}{}", key, kBackupSuffix) : fmt::format("{}{}{}", key, kBackupSuffix, number);
}

void RecordPrefs::MoveToBackup(platform::Prefs& store, std::string_view key, std::string_view text) {
    for (int number = 1; number <= kMaxBackups; ++number) {
        const std::string backupKey = BackupKey(key, number);
        const bool isFree = !store.HasKey(backupKey);
        // A backup with the same text ends the search as well, so the same broken text turning up
        // again does not use up another of the numbered keys.
        if (isFree || store.GetString(backupKey) == text) {
            if (isFree) {
                store.SetString(backupKey, text);
            }
            // The key is deleted only after a backup holds the text, and one Save then flushes
            // both changes.
            store.DeleteKey(key);
            store.Save();
            platform::Log::Errorf("Saved record \"{}\" cannot be read; its text is kept under \"{}\"", key, backupKey);
            return;
        }
    }
    platform::Log::Errorf("Saved record \"{}\" cannot be read and {} backups of it exist already; this text is not kept",
                          key, kMaxBackups);
}

std::optional<std::string> RecordPrefs::StoredText(const platform::Prefs& store, std::string_view key) {
    if (!store.HasKey(key)) {
        return std::nullopt;
    }
    // A value of another type reads as the default; a text of just this byte is no record either.
    constexpr std::string_view kNotText = "\x01";
    std::string text = store.GetString(key, kNotText);
    // Getting the marker back means the key exists but holds no text. An empty default could not
    // show this, since an empty text is a valid stored value and is treated as absent below
    // without a log entry.
    if (text == kNotText) {
        platform::Log::Errorf("Saved record \"{}\" is not stored as a text; it is ignored", key);
        return std::nullopt;
    }
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace game
