/*
 * Holds the preferences in memory and mirrors them to an SQLite file. The constructor loads the
 * rows into a map; after that, getters and setters touch only the map, changed keys are noted, and
 * Save sends just those in one transaction. Opening ends in one of four states: a writable store,
 * a file that is only read, a damaged file set aside with its readable entries carried over, or
 * memory only. Getters and setters work in all of them. Changes not saved are lost when the object
 * goes.
 */
#include "platform/storage/Prefs.h"

#include "platform/base/Log.h"
#include "platform/storage/AppFolders.h"

#include <sqlite3.h>

#include <limits>
#include <map>
#include <set>
#include <system_error>
#include <utility>
#include <variant>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The type column; the numbers are in saved files, so they never change.
enum class StoredType : int { Int = 0, Float = 1, String = 2 };

using Value = std::variant<int, float, std::string>;
// The variant's index is what goes into the type column.
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<int>(StoredType::Int), Value>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<int>(StoredType::Float), Value>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<int>(StoredType::String), Value>, std::string>);

struct CloseDatabase {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// WAL keeps the last committed state readable whatever happens to a save in progress; FULL
// syncs every commit, so a saved change also survives a power cut.
constexpr const char* kSetUp =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";
constexpr int kBusyTimeoutMs = 500;

// An SQLite call's failure: the result code and the connection's message.
struct Failure {
    int                 code = SQLITE_OK;
    std::string         message;
};

// To be called straight after the failing call, since the connection keeps only its latest error.
// An open that could not even allocate a connection gives null, and then the code's general text
// serves.
Failure FailureOf(sqlite3* database, int code) {
    return Failure{code, database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(code)};
}

std::optional<Failure> Exec(sqlite3* database, const char* sql) {
    const int code = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? std::nullopt : std::optional(FailureOf(database, code));
}

// Takes neither column on faith: the type must be a known one and the stored value must fit it, or
// the row reads as none. An Int row holding 3000000000 is refused, being above 2147483647, instead
// of being narrowed to a wrong number.
std::optional<Value> ValueOfRow(sqlite3_stmt* row) {
    const int stored = sqlite3_column_type(row, 2);
    switch (static_cast<StoredType>(sqlite3_column_int(row, 1))) {
    case StoredType::Int: {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        if (stored != SQLITE_INTEGER || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return Value(static_cast<int>(number));
    }
    case StoredType::Float:
        if (stored != SQLITE_FLOAT && stored != SQLITE_INTEGER) {
            return std::nullopt;
        }
        return Value(static_cast<float>(sqlite3_column_double(row, 2)));
    case StoredType::String:
        if (stored != SQLITE_TEXT) {
            return std::nullopt;
        }
        // The length comes from the column and not from a terminator, so a text with a NUL inside
        // is read back whole.
        return Value(std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 2)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
    }
    return std::nullopt;
}

std::string KeyOfRow(sqlite3_stmt* row) {
    const unsigned char* text = sqlite3_column_text(row, 0);
    return text == nullptr ? std::string()
                           : std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
}

// Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
// 0xFF is 11, SQLITE_CORRUPT. Without the mask such codes would match nothing here.
bool IsUnreadableFile(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The file or its folder refuses writes (permissions, a read-only mount), while reading may work.
bool IsNotWritable(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

// An earlier backup is never overwritten: the first free ".corrupt", ".corrupt-2", ...
fs::path FreeAsideName(const fs::path& file) {
    // With .corrupt and .corrupt-2 taken, the loop builds .corrupt-2, finds it there, builds
    // .corrupt-3 and stops.
    fs::path aside = file;
    aside += ".corrupt";
    std::error_code error;
    for (int number = 2; fs::exists(aside, error) && number < 1000; ++number) {
        aside = file;
        aside += ".corrupt-" + std::to_string(number);
    }
    return aside;
}

// The file goes aside for a look later, with its write-ahead log so that nothing of it is lost;
// neither may be replayed into the fresh store.
fs::path MoveAside(const fs::path& file) {
    const fs::path aside = FreeAsideName(file);
    std::error_code error;
    fs::rename(file, aside, error);
    // SQLite finds a log by the database's name plus the suffix, so each log gets the new name
    // plus the same suffix and still belongs to the moved file. A companion that does not exist
    // only sets error, which is not looked at.
    for (const char* suffix : {"-wal", "-journal"}) {
        fs::path companion = file;
        companion += suffix;
        fs::path companionAside = aside;
        companionAside += suffix;
        fs::rename(companion, companionAside, error);
    }
    // Only an index to the write-ahead log, which SQLite rebuilds when needed, so it need not be
    // kept.
    fs::path shared = file;
    shared += "-shm";
    fs::remove(shared, error);
    return aside;
}

// Checks before anything is written, so a damaged file is kept as it was found.
std::optional<Failure> CheckIntegrity(sqlite3* connection) {
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &raw, nullptr);
    const Statement check(raw);
    if (prepared != SQLITE_OK) {
        return FailureOf(connection, prepared);
    }
    const int step = sqlite3_step(raw);
    if (step != SQLITE_ROW) {
        return FailureOf(connection, step);
    }
    const unsigned char* verdict = sqlite3_column_text(raw, 0);
    const std::string text = verdict != nullptr ? reinterpret_cast<const char*>(verdict) : "";
    // A sound file gives the single row "ok"; otherwise the first row is enough for the log. The
    // result gets the code SQLITE_CORRUPT, so IsUnreadableFile treats it like damage that SQLite
    // reports itself.
    if (text != "ok") {
        return Failure{SQLITE_CORRUPT, "integrity check: " + text};
    }
    return std::nullopt;
}

}  // namespace

struct Prefs::Impl {
    fs::path            file;
    Database            database;
    // Answers all reads. std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, Value, std::less<>> values;
    // A key that is here but not in values was deleted; WriteOne turns it into a DELETE.
    std::set<std::string, std::less<>> changed;   // keys set or deleted since the last Save
    bool                clearAll = false;         // DeleteAll since the last Save
    bool                readOnly = false;         // read from a file that cannot be written
    bool                readOnlyLogged = false;

    std::optional<Failure> Connect();
    // Opens the file for reading only; values are what could be read.
    std::optional<Failure> ConnectReadOnly();
    // A damaged file: what can still be read moves into a fresh store, the file goes aside.
    void                Recover(const Failure& damage);
    // Reads every row it can. A row SQLite cannot read is left out and the load reports the
    // damage, with the readable rows kept in values.
    std::optional<Failure> LoadAll(sqlite3* connection);
    std::optional<Failure> WriteChanges();
    std::optional<Failure> WriteOne(sqlite3_stmt* upsert, sqlite3_stmt* remove, const std::string& key);

    // A value of another type counts as missing: after SetInt("a", 1), GetFloat("a", 0.5f) gives
    // 0.5, with no conversion.
    template <typename T>
    T Read(std::string_view key, T defaultValue) const {
        const auto found = values.find(key);
        if (found == values.end()) {
            return defaultValue;
        }
        const T* typed = std::get_if<T>(&found->second);
        return typed != nullptr ? *typed : defaultValue;
    }

    void Write(std::string_view key, Value value) {
        values.insert_or_assign(std::string(key), std::move(value));
        changed.insert(std::string(key));
    }
};

std::optional<Failure> Prefs::Impl::Connect() {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the code is checked, as a failed open usually still hands back a connection
    // that must be closed.
    Database connection(raw);
    if (code != SQLITE_OK) {
        return FailureOf(raw, code);
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // SQLite falls back to reading a write-protected file; that is not a store to save into.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        return Failure{SQLITE_READONLY, "the file is write-protected"};
    }
    if (std::optional<Failure> failure = CheckIntegrity(raw)) {
        // The rows are read for Recover, which takes them from values; the result is dropped
        // because the damage is already known. This has to come before kSetUp, which writes.
        LoadAll(raw);
        return failure;
    }
    if (std::optional<Failure> failure = Exec(raw, kSetUp)) {
        return failure;
    }
    if (std::optional<Failure> failure = LoadAll(raw)) {
        return failure;
    }
    // Handed over last, so each earlier return closes the connection, and a damaged file is no
    // longer open when Recover moves it.
    database = std::move(connection);
    return std::nullopt;
}

std::optional<Failure> Prefs::Impl::ConnectReadOnly() {
    // Plain read-only first, so a write-ahead log left by a killed process is read too; where not
    // even its index file can be made (a read-only folder), the file alone as it stands.
    const std::string immutable = "file:" + file.string() + "?immutable=1";
    // Each connection lives for one round only; what stays is values. The immutable try ignores
    // the log, which is why it comes second: changes still in the log are missing from it.
    std::optional<Failure> last;
    for (const auto& [name, flags] : {std::pair{file.string(), SQLITE_OPEN_READONLY},
                                      std::pair{immutable, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}}) {
        sqlite3* raw = nullptr;
        const int code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
        Database connection(raw);
        if (code != SQLITE_OK) {
            last = FailureOf(raw, code);
            continue;
        }
        sqlite3_extended_result_codes(raw, 1);
        if (std::optional<Failure> damage = CheckIntegrity(raw)) {
            if (!IsUnreadableFile(damage->code)) {
                last = damage;
                continue;
            }
            Log::Errorf("Prefs: {} is damaged ({}) and cannot be replaced; what is readable is used", file.string(),
                        damage->message);
        }
        last = LoadAll(raw);
        // Damage still counts as success here, since the readable rows are in values and a file
        // that cannot be written cannot be replaced either.
        if (!last || IsUnreadableFile(last->code)) {
            return std::nullopt;
        }
    }
    // Rows from a try that failed partway must not pass for loaded preferences.
    values.clear();
    return last;
}

void Prefs::Impl::Recover(const Failure& damage) {
    // Taken out first, because Connect loads the fresh, empty store and clears values on the way.
    // Write then puts each entry back and marks it changed, so the constructor's Save brings it
    // into the new file.
    std::map<std::string, Value, std::less<>> readable = std::move(values);
    values.clear();
    const fs::path aside = MoveAside(file);
    if (std::optional<Failure> failure = Connect()) {
        Log::Errorf("Prefs: {} is damaged ({}); moved to {}, but a fresh store cannot be made ({})", file.string(),
                    damage.message, aside.string(), failure->message);
        database.reset();
    }
    for (auto& [key, value] : readable) {
        Write(key, std::move(value));
    }
    Log::Errorf("Prefs: {} is not a readable store ({}); moved to {}, {} readable entries carried into a fresh store",
                file.string(), damage.message, aside.string(), values.size());
}

std::optional<Failure> Prefs::Impl::LoadAll(sqlite3* connection) {
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(connection, "SELECT key, type, value FROM prefs", -1, &raw, nullptr);
    const Statement select(raw);
    if (prepared != SQLITE_OK) {
        return FailureOf(connection, prepared);
    }
    values.clear();
    std::optional<Failure> damage;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
        std::string key = KeyOfRow(raw);
        std::optional<Value> value = ValueOfRow(raw);
        // A column on a lost page reads as nothing; the connection says why.
        if (const int code = sqlite3_errcode(connection) & 0xFF; code == SQLITE_CORRUPT || code == SQLITE_IOERR) {
            // Both codes become SQLITE_CORRUPT, so the callers take the path for a damaged file.
            // The loop goes on, as later rows may lie on sound pages.
            damage = Failure{SQLITE_CORRUPT, sqlite3_errmsg(connection)};
            continue;
        }
        if (value) {
            values.insert_or_assign(std::move(key), std::move(*value));
        } else {
            Log::Warningf("Prefs: entry \"{}\" of {} has no valid type and value; ignored", key, file.string());
        }
    }
    if (step != SQLITE_DONE) {
        return FailureOf(connection, step);
    }
    return damage;
}

std::optional<Failure> Prefs::Impl::WriteOne(sqlite3_stmt* upsert, sqlite3_stmt* remove, const std::string& key) {
    const auto found = values.find(key);
    sqlite3_stmt* statement = found == values.end() ? remove : upsert;
    // A statement that has run must be reset before it takes new values. SQLITE_STATIC makes
    // SQLite keep the pointers without copying, which holds because neither changed nor values is
    // altered while WriteChanges runs.
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (found != values.end()) {
        const Value& value = found->second;
        sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(statement, 3, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            sqlite3_bind_double(statement, 3, *real);
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }
    const int step = sqlite3_step(statement);
    return step == SQLITE_DONE ? std::nullopt : std::optional(FailureOf(database.get(), step));
}

// Leaves the transaction open when a step after BEGIN fails; Save, the caller, rolls it back.
std::optional<Failure> Prefs::Impl::WriteChanges() {
    sqlite3* connection = database.get();
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(connection, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1, &raw, nullptr);
    const Statement upsert(raw);
    if (code != SQLITE_OK) {
        return FailureOf(connection, code);
    }
    code = sqlite3_prepare_v2(connection, "DELETE FROM prefs WHERE key = ?1", -1, &raw, nullptr);
    const Statement remove(raw);
    if (code != SQLITE_OK) {
        return FailureOf(connection, code);
    }
    // Takes the write lock at once, so a file locked by another writer is met here, before any row
    // is changed, after a wait of up to kBusyTimeoutMs.
    if (std::optional<Failure> failure = Exec(connection, "BEGIN IMMEDIATE")) {
        return failure;
    }
    // Has to come before the changed keys, as they hold what was set after DeleteAll: DeleteAll
    // and then SetInt("a", 1) must leave just the row "a".
    if (clearAll) {
        if (std::optional<Failure> failure = Exec(connection, "DELETE FROM prefs")) {
            return failure;
        }
    }
    for (const std::string& key : changed) {
        if (std::optional<Failure> failure = WriteOne(upsert.get(), remove.get(), key)) {
            return failure;
        }
    }
    return Exec(connection, "COMMIT");
}

Prefs::Prefs(fs::path file) : impl(std::make_unique<Impl>()) {
    impl->file = std::move(file);
    std::optional<Failure> failure = impl->Connect();
    if (failure && IsNotWritable(failure->code)) {
        impl->database.reset();
        if (std::optional<Failure> unreadable = impl->ConnectReadOnly()) {
            Log::Errorf("Prefs: cannot open {} ({}); preferences are kept in memory only", impl->file.string(),
                        failure->message);
            return;
        }
        impl->readOnly = true;
        Log::Errorf("Prefs: {} cannot be written ({}); it is read, and changes are kept in memory only",
                    impl->file.string(), failure->message);
        return;
    }
    if (failure && IsUnreadableFile(failure->code)) {
        impl->Recover(*failure);
        // Saved at once, since until then the entries exist only in memory and in the file set
        // aside.
        if (impl->database && !impl->values.empty() && !Save()) {
            Log::Error("Prefs: the recovered entries did not reach the fresh store; they stay in memory");
        }
        return;
    }
    if (failure) {
        Log::Errorf("Prefs: cannot open {} ({}); preferences are kept in memory only", impl->file.string(), failure->message);
    }
}

// Impl must be complete where it is destroyed. Nothing is saved here, so the owner has to call
// Save first.
Prefs::~Prefs() = default;

namespace {

std::unique_ptr<Prefs>& SharedSlot() {
    static std::unique_ptr<Prefs> shared;
    return shared;
}

}  // namespace

Prefs& Prefs::Shared() {
    std::unique_ptr<Prefs>& shared = SharedSlot();
    if (!shared) {
        // When the folder cannot be made its path is still used, so the object has a file to name
        // and the constructor deals with the failed open.
        const fs::path folder = AppFolders::EnsureDataFolder().value_or(AppFolders::DataFolder());
        shared = std::make_unique<Prefs>(folder / kFileName);
    }
    return *shared;
}

// References from Shared end here, along with unsaved changes. The next Shared opens the file
// anew, in the data folder valid at that time.
void Prefs::CloseShared() {
    SharedSlot().reset();
}

bool Prefs::HasKey(std::string_view key) const {
    return impl->values.find(key) != impl->values.end();
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
    return impl->Read<int>(key, defaultValue);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    return impl->Read<float>(key, defaultValue);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    return impl->Read<std::string>(key, std::string(defaultValue));
}

void Prefs::SetInt(std::string_view key, int value) {
    impl->Write(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    impl->Write(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    impl->Write(key, std::string(value));
}

// A missing key is not marked, so deleting it leaves nothing to save.
void Prefs::DeleteKey(std::string_view key) {
    if (const auto found = impl->values.find(key); found != impl->values.end()) {
        impl->values.erase(found);
        impl->changed.insert(std::string(key));
    }
}

void Prefs::DeleteAll() {
    impl->values.clear();
    // Earlier changes no longer matter once the table is to be emptied; keys set later are noted
    // again.
    impl->changed.clear();
    impl->clearAll = true;
}

bool Prefs::Save() {
    // True without a write when nothing changed, even for a store that cannot be written.
    if (!HasUnsavedChanges()) {
        return true;
    }
    if (impl->readOnly) {
        if (!std::exchange(impl->readOnlyLogged, true)) {
            Log::Errorf("Prefs: {} cannot be written; changes are kept in memory only", impl->file.string());
        }
        return false;
    }
    if (!impl->database) {
        Log::Errorf("Prefs: {} is not open; changes are kept in memory only", impl->file.string());
        return false;
    }
    if (const std::optional<Failure> failure = impl->WriteChanges()) {
        // Its own result is ignored, as there is no transaction to undo when BEGIN itself failed.
        // changed and clearAll stay as they are, so a later Save tries the same changes again.
        Exec(impl->database.get(), "ROLLBACK");
        Log::Errorf("Prefs: save to {} failed ({}); the last saved state is kept", impl->file.string(), failure->message);
        return false;
    }
    impl->changed.clear();
    impl->clearAll = false;
    return true;
}

bool Prefs::HasUnsavedChanges() const {
    return impl->clearAll || !impl->changed.empty();
}

bool Prefs::IsReadOnly() const {
    return impl->readOnly;
}

bool Prefs::CanSave() const {
    return impl->database != nullptr && !impl->readOnly;
}

const fs::path& Prefs::File() const {
    return impl->file;
}

}  // namespace platform
