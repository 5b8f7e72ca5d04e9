#pragma once

#include "foundation/util/CustomMathf.h"
#include "foundation/util/SerializableRecord.h"
#include "platform/storage/Prefs.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Saved records as preference texts (the record codec's Base64 form). A text that no longer
// decodes is never simply lost: it is kept under a backup key before the caller falls back to
// defaults, so that the defaults written at the next save cannot overwrite the only copy.
class RecordPrefs {
public:
    static constexpr std::string_view kBackupSuffix = ".Backup";
    // Backups of one key beyond this are not kept; a store that breaks this often needs a look
    // by hand, and the first copies are the ones worth having.
    static constexpr int kMaxBackups = 20;

    template <SerializableRecord T>
    static void         Write(platform::Prefs& store, std::string_view key, const T& record) {
                            store.SetString(key, CustomMathf::SerializeToString(record));
                        }
    // The record under the key; none when the key is absent or empty. A text that does not
    // decode gives none too: it is logged and moved to a backup key, and the move is flushed.
    template <SerializableRecord T>
    static std::optional<T> Read(platform::Prefs& store, std::string_view key) {
                            const std::optional<std::string> text = StoredText(store, key);
                            if (!text) {
                                return std::nullopt;
                            }
                            std::optional<T> record = CustomMathf::DeserializeFromString<T>(*text);
                            if (!record) {
                                MoveToBackup(store, key, *text);
                            }
                            return record;
                        }

    // "PlayerData.Backup" for the first, then "PlayerData.Backup2", "PlayerData.Backup3"...
    static std::string  BackupKey(std::string_view key, int number);
    // Files the key's text under its first free backup key, unless one holds the same text
    // already, then deletes the key and flushes. When no backup key is free the key is left as
    // it is, so the text stays until the next save replaces it.
    static void         MoveToBackup(platform::Prefs& store, std::string_view key, std::string_view text);

private:
    // The non-empty text under the key; a value of another type is logged and reads as none.
    static std::optional<std::string> StoredText(const platform::Prefs& store, std::string_view key);
};

}  // namespace game
