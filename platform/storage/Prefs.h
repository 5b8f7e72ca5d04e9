#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The player's key-value preferences, each value an int, a float or a text, kept in an SQLite file.
// Reads and writes go to a cache in memory; Save writes every change since the last Save in one
// transaction, so a save that fails or is cut short by a crash leaves the file as the last
// successful Save left it. A value read as another type than it was stored gives the default.
class Prefs {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite";

    // Opens or creates the store. A file that SQLite reports damaged (not a database, a failed
    // integrity check or a row it cannot read) is moved aside with ".corrupt" appended (then
    // ".corrupt-2", ...), and the entries that could still be read go into a fresh one. A file
    // that can be read but not written is read and IsReadOnly; its Save reports false. A store
    // that cannot be opened at all works in memory only and its Save reports false. All logged.
    explicit            Prefs(std::filesystem::path file);
                        Prefs(const Prefs&) = delete;
    Prefs&              operator=(const Prefs&) = delete;
    // Unsaved changes are dropped, as when the process ends without a Save.
                        ~Prefs();

    // The process's store: kFileName in the data folder, opened on first use.
    static Prefs&       Shared();
    // Drops the shared store without saving; the next Shared opens it again (tests switch
    // folders with this).
    static void         CloseShared();

    bool                HasKey(std::string_view key) const;
    int                 GetInt(std::string_view key, int defaultValue = 0) const;
    float               GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string         GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void                SetInt(std::string_view key, int value);
    void                SetFloat(std::string_view key, float value);
    void                SetString(std::string_view key, std::string_view value);
    void                DeleteKey(std::string_view key);
    void                DeleteAll();

    // True when every change is in the file; on failure the changes stay pending for the next Save.
    bool                Save();
    bool                HasUnsavedChanges() const;
    // The file was read but refuses writes: changes live in memory only.
    bool                IsReadOnly() const;
    // False when no Save can reach a file: read-only, or not open at all.
    bool                CanSave() const;
    const std::filesystem::path& File() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace platform
