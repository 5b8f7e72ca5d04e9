/*
 * Drives Prefs through its public interface and also changes the file behind its back, through a
 * separate SQLite connection or by writing raw bytes. An instance answers from its cache, so what
 * really reached the file is checked by opening another Prefs on it. Several tests share one
 * pattern: SaveBaseline writes a known state, something goes wrong during or after
 * ChangeEverything, and ExpectBaseline proves the old state is still there. Failures in the middle
 * of a save come from a trigger on the key "poison".
 */
#include "platform/storage/Prefs.h"

#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/storage/ScopedReadOnly.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct PrefsTest : ::testing::Test {
    ScopedDataFolder folder;
    // Uses folder, so it must be declared after it: members are initialized in the order of
    // declaration.
    fs::path file = folder.Path() / Prefs::kFileName;

    // Runs SQL on the file through a connection of its own, as another program would.
    void Sql(const char* sql) const {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        char* error = nullptr;
        const int code = sqlite3_exec(raw, sql, nullptr, nullptr, &error);
        // The message is copied and the connection closed before the last ASSERT, which returns
        // from this function when it fails. SQLite leaves error null on success.
        const std::string message = error != nullptr ? error : "";
        sqlite3_free(error);
        sqlite3_close(raw);
        ASSERT_EQ(code, SQLITE_OK) << message;
    }

    // The state every failure test starts from.
    void SaveBaseline() const {
        // The store closes at the end of this function, so the tests that follow find the values
        // in the file and no connection left open.
        Prefs prefs(file);
        prefs.SetInt("a", 1);
        prefs.SetString("keep", "x");
        prefs.SetFloat("f", 0.25f);
        ASSERT_TRUE(prefs.Save());
    }

    void ExpectBaseline(const Prefs& prefs) const {
        EXPECT_EQ(prefs.GetInt("a"), 1);
        EXPECT_EQ(prefs.GetString("keep"), "x");
        EXPECT_EQ(prefs.GetFloat("f"), 0.25f);
        // ChangeEverything adds these two keys, so finding either one means that part of an
        // unfinished save got through.
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_FALSE(prefs.HasKey("poison"));
    }

    // Changes on both sides of "poison" in key order, so some are written before it fails.
    static void ChangeEverything(Prefs& prefs) {
        // Covers an overwritten key, new keys and a deleted one, so that a save stopped at
        // "poison" has each kind of change to undo.
        prefs.SetInt("a", 2);
        prefs.SetInt("b", 5);
        prefs.DeleteKey("keep");
        prefs.SetString("poison", "p");
        prefs.SetFloat("z", 9.0f);
    }
};

TEST_F(PrefsTest, ValuesSurviveSaveAndReopen) {
    {
        Prefs prefs(file);
        prefs.SetInt("int", -42);
        prefs.SetInt("max", std::numeric_limits<int>::max());
        prefs.SetFloat("float", 1.25f);
        prefs.SetFloat("tiny", 1e-30f);
        prefs.SetString("text", "caf\xC3\xA9 \"quoted\"");
        prefs.SetString("empty", "");
        // The lengths are given because a plain literal would end at its first zero, making the
        // key "nul" and the value "a". Both must come back with all 10 and 3 characters.
        prefs.SetString(std::string("nul\0inside", 10), std::string("a\0b", 3));
        EXPECT_TRUE(prefs.HasUnsavedChanges());
        ASSERT_TRUE(prefs.Save());
        EXPECT_FALSE(prefs.HasUnsavedChanges());
    }
    const Prefs prefs(file);
    EXPECT_EQ(prefs.GetInt("int"), -42);
    EXPECT_EQ(prefs.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs.GetFloat("float"), 1.25f);
    EXPECT_EQ(prefs.GetFloat("tiny"), 1e-30f);
    EXPECT_EQ(prefs.GetString("text"), "caf\xC3\xA9 \"quoted\"");
    EXPECT_TRUE(prefs.HasKey("empty"));
    // The default differs from the stored text, which tells an empty value from a missing one.
    EXPECT_EQ(prefs.GetString("empty", "default"), "");
    EXPECT_EQ(prefs.GetString(std::string("nul\0inside", 10)), std::string("a\0b", 3));
}

TEST_F(PrefsTest, UnsavedChangesAreLostWhenTheStoreCloses) {
    SaveBaseline();
    {
        Prefs prefs(file);
        ChangeEverything(prefs);
        EXPECT_EQ(prefs.GetInt("a"), 2);
    }
    ExpectBaseline(Prefs(file));
}

// The last three fields are what the getters must return. The check passes -1, -1.0f and "default"
// as defaults, so these mark a getter of the wrong type. The stores are lambdas without captures,
// which convert to the plain function pointer.
struct TypeCase {
    const char*         why;
    void                (*store)(Prefs&);
    int                 asInt;
    float               asFloat;
    const char*         asString;
};

// PrefsTest is already a Test, so only the parameter interface is added; TestWithParam would bring
// in a second Test base.
class PrefsTypes : public PrefsTest, public ::testing::WithParamInterface<TypeCase> {};

// A value only reads back as the type it was stored as, in memory and after a reopen.
TEST_P(PrefsTypes, OtherTypesReadAsTheDefault) {
    const TypeCase& c = GetParam();
    auto check = [&](const Prefs& prefs) {
        // The key exists whatever type is asked for; only the getters depend on the type.
        EXPECT_TRUE(prefs.HasKey("k")) << c.why;
        EXPECT_EQ(prefs.GetInt("k", -1), c.asInt) << c.why;
        EXPECT_EQ(prefs.GetFloat("k", -1.0f), c.asFloat) << c.why;
        EXPECT_EQ(prefs.GetString("k", "default"), c.asString) << c.why;
    };
    {
        Prefs prefs(file);
        c.store(prefs);
        check(prefs);
        ASSERT_TRUE(prefs.Save());
    }
    check(Prefs(file));
}

// No conversion takes place even where it would be exact: 7.0f read as an int gives -1, and the
// text "7" gives -1 for both numbers.
INSTANTIATE_TEST_SUITE_P(Cases, PrefsTypes, ::testing::Values(
    TypeCase{"int", [](Prefs& p) { p.SetInt("k", 7); }, 7, -1.0f, "default"},
    TypeCase{"float", [](Prefs& p) { p.SetFloat("k", 7.0f); }, -1, 7.0f, "default"},
    TypeCase{"text of a number", [](Prefs& p) { p.SetString("k", "7"); }, -1, -1.0f, "7"},
    TypeCase{"last write decides the type", [](Prefs& p) { p.SetString("k", "x"); p.SetInt("k", 3); }, 3, -1.0f, "default"}));

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
    {
        Prefs prefs(file);
        prefs.SetInt("one", 1);
        prefs.SetInt("two", 2);
        ASSERT_TRUE(prefs.Save());
        prefs.DeleteKey("one");
        EXPECT_FALSE(prefs.HasKey("one"));
        EXPECT_EQ(prefs.GetInt("one", 9), 9);
        ASSERT_TRUE(prefs.Save());
    }
    {
        Prefs prefs(file);
        EXPECT_FALSE(prefs.HasKey("one"));
        // The second key shows that DeleteKey removed one row and not the whole table.
        EXPECT_EQ(prefs.GetInt("two"), 2);
        prefs.DeleteAll();
        prefs.SetInt("after", 3);   // written after the wipe, so it stays
        ASSERT_TRUE(prefs.Save());
    }
    const Prefs prefs(file);
    EXPECT_FALSE(prefs.HasKey("two"));
    EXPECT_EQ(prefs.GetInt("after"), 3);
}

TEST_F(PrefsTest, FailedSaveLeavesTheLastSavedStateAndKeepsTheChangesForARetry) {
    SaveBaseline();
    // RAISE(ABORT) undoes only the failing statement and leaves the transaction open with the
    // earlier rows in it, so the baseline survives only if Save rolls the rest back.
    Sql("CREATE TRIGGER poison BEFORE INSERT ON prefs WHEN NEW.key = 'poison' "
        "BEGIN SELECT RAISE(ABORT, 'injected failure'); END;");
    Prefs prefs(file);
    ChangeEverything(prefs);
    // Puts a wipe of the table among the pending changes as well. Had the wipe reached the file
    // without the rest, "f" would be missing from the baseline.
    prefs.DeleteAll();
    ChangeEverything(prefs);
    {
        const LogCapture log;
        EXPECT_FALSE(prefs.Save());
        EXPECT_TRUE(log.Contains("injected failure"));
    }
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    ExpectBaseline(Prefs(file));

    // Dropping the trigger needs the write lock, so this also fails if the failed Save left its
    // transaction open.
    Sql("DROP TRIGGER poison;");
    // Nothing is set again before the retry: the values checked below come from the changes kept
    // after the failure.
    ASSERT_TRUE(prefs.Save());
    const Prefs reopened(file);
    EXPECT_EQ(reopened.GetInt("a"), 2);
    EXPECT_EQ(reopened.GetInt("b"), 5);
    EXPECT_FALSE(reopened.HasKey("keep"));
    EXPECT_FALSE(reopened.HasKey("f"));          // gone with the DeleteAll
    EXPECT_EQ(reopened.GetString("poison"), "p");
    EXPECT_EQ(reopened.GetFloat("z"), 9.0f);
}

// Every connection the child opens gets crash(), which ends the process on the spot: no
// rollback, no commit, no destructors.
int RegisterCrash(sqlite3* database, char**, const sqlite3_api_routines*) {
    // The function takes no arguments. Its exit code 3 is the one the death test waits for, which
    // tells this exit from another failure.
    return sqlite3_create_function(database, "crash", 0, SQLITE_UTF8, nullptr,
                                   [](sqlite3_context*, int, sqlite3_value**) { ::_exit(3); }, nullptr, nullptr);
}

void SaveAndCrashHalfway(const fs::path& file) {
    // SQLite takes the entry point as a plain void (*)() and calls it with its real signature,
    // hence the cast. It must be registered before Prefs opens its connection. Registration holds
    // for the whole process, so this function is meant for the child of a death test.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&RegisterCrash));
    Prefs prefs(file);
    PrefsTest::ChangeEverything(prefs);
    prefs.Save();
}

TEST_F(PrefsTest, CrashInTheMiddleOfASaveLosesNothingSavedBefore) {
    SaveBaseline();
    // SQLite looks crash() up only when it prepares a statement that fires the trigger, so a
    // connection without that function can still create it.
    Sql("CREATE TRIGGER poison BEFORE INSERT ON prefs WHEN NEW.key = 'poison' BEGIN SELECT crash(); END;");
    // The child must end inside Save: if SaveAndCrashHalfway returned, the death test would fail.
    EXPECT_EXIT(SaveAndCrashHalfway(file), ::testing::ExitedWithCode(3), "");
    Sql("DROP TRIGGER poison;");
    ExpectBaseline(Prefs(file));
}

TEST_F(PrefsTest, CorruptFileIsMovedAsideAndAFreshStoreStarts) {
    // An SQLite database begins with a fixed header text, so 4096 times 'x' cannot pass for one.
    ASSERT_TRUE(Files::WriteAllText(file, std::string(4096, 'x')));
    const LogCapture log;
    {
        Prefs prefs(file);
        EXPECT_TRUE(log.Contains("is not a readable store"));
        EXPECT_FALSE(prefs.HasKey("anything"));
        prefs.SetInt("fresh", 1);
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(Prefs(file).GetInt("fresh"), 1);
    fs::path aside = file;
    // For a path, += adds text without a separator and gives "prefs.sqlite.corrupt"; /= would name
    // a file inside a folder.
    aside += ".corrupt";
    EXPECT_EQ(Files::ReadAllText(aside), std::string(4096, 'x'));
}

// Forty entries over several pages, most too long to share one, as a profile's records are.
constexpr int kManyEntries = 40;

// Length and letter both follow from the index, so a shortened text or one under the wrong key is
// noticed: entry 0 is 300 times 'a', entry 26 is 560 times 'a' and entry 39 is 690 times 'n'. The
// forty together hold 19,800 characters.
std::string EntryText(int index) {
    return std::string(static_cast<std::size_t>(300 + index * 10), static_cast<char>('a' + index % 26));
}

struct DamageCase {
    const char*         why;
    std::function<void(const fs::path&)> damage;
    // False asks for nothing: the number carried over is then not checked against a bound, though
    // entries that do come through must still be whole.
    bool                someSurvive;        // entries must come through
};

TEST_F(PrefsTest, ADamagedStoreIsKeptAsideAndWhatCanBeReadGoesIntoAFreshOne) {
    // The inner lambda copies size, since the argument of cut is gone by the time the damage is
    // done.
    const auto cut = [](std::uintmax_t size) { return [size](const fs::path& f) { fs::resize_file(f, size); }; };
    const auto spoilLastPage = [](const fs::path& f) {
        const std::uintmax_t size = fs::file_size(f);
        std::string text = *Files::ReadAllText(f);
        // Counts 4096 bytes back from the end, so everything before them stays readable and some
        // entries can be rescued.
        std::fill(text.begin() + static_cast<std::ptrdiff_t>(size - 4096), text.end(), '\x5a');
        ASSERT_TRUE(Files::WriteAllText(f, text));
    };
    const DamageCase cases[] = {
        {"cut to 5,000 bytes", cut(5000), false},
        {"cut to 3 bytes", cut(3), false},
        {"its last page overwritten", spoilLastPage, true},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases share one fixture. A ".corrupt" file left by the previous case would push this
        // one's to ".corrupt-2", and the comparison below would read the wrong file.
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        {
            Prefs prefs(file);
            for (int i = 0; i < kManyEntries; ++i) {
                prefs.SetString("entry" + std::to_string(i), EntryText(i));
            }
            ASSERT_TRUE(prefs.Save());
        }
        c.damage(file);
        // Read before Prefs opens the store, because opening moves the damaged file away.
        const std::optional<std::string> damaged = Files::ReadAllText(file);
        const LogCapture log;
        int carried = 0;
        {
            Prefs prefs(file);
            EXPECT_TRUE(log.Contains("is not a readable store"));
            for (int i = 0; i < kManyEntries; ++i) {
                const std::string key = "entry" + std::to_string(i);
                // An entry may be lost, but one that is present must match in full.
                if (prefs.HasKey(key)) {
                    EXPECT_EQ(prefs.GetString(key), EntryText(i)) << key << ": only what reads back whole";
                    ++carried;
                }
            }
            prefs.SetInt("after", 1);
            EXPECT_TRUE(prefs.Save());
        }
        fs::path aside = file;
        aside += ".corrupt";
        EXPECT_EQ(Files::ReadAllText(aside), damaged) << "the damaged file is kept as it was found";
        if (c.someSurvive) {
            EXPECT_GT(carried, 0);
            // Losing none would mean the damage missed the entries and the case proved nothing.
            EXPECT_LT(carried, kManyEntries);
        }
        // Needs a capture of its own, as the first one already holds the message from the damaged
        // opening.
        const LogCapture reopened;
        const Prefs again(file);
        EXPECT_FALSE(reopened.Contains("is not a readable store")) << "the fresh store is sound";
        EXPECT_EQ(again.GetInt("after"), 1);
        int kept = 0;
        for (int i = 0; i < kManyEntries; ++i) {
            kept += again.HasKey("entry" + std::to_string(i)) ? 1 : 0;
        }
        EXPECT_EQ(kept, carried) << "the carried entries reached the fresh file";
    }
}

TEST_F(PrefsTest, ASecondDamagedStoreDoesNotOverwriteTheFirstBackup) {
    for (const char* content : {"first", "second"}) {
        ASSERT_TRUE(Files::WriteAllText(file, content));
        // Opening is what moves the file aside. The store closes at the end of each round, before
        // the next text replaces the fresh file it left.
        const Prefs prefs(file);
    }
    fs::path first = file;
    first += ".corrupt";
    fs::path second = file;
    second += ".corrupt-2";
    EXPECT_EQ(Files::ReadAllText(first), "first");
    EXPECT_EQ(Files::ReadAllText(second), "second");
}

TEST_F(PrefsTest, AStoreThatCannotBeWrittenIsReadAndItsSaveSaysSoOnce) {
    const struct {
        const char*     why;
        bool            folderToo;
    } cases[] = {{"the file is write-protected", false}, {"its folder too", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SaveBaseline();
        {
            std::vector<fs::path> locked{file};
            if (c.folderToo) {
                // With the folder locked too, SQLite cannot create its journal beside the file
                // either, and reading must still work.
                locked.push_back(folder.Path());
            }
            // Declared before prefs, so the store closes first and the paths become writable again
            // after it. The next round's SaveBaseline depends on that.
            const ScopedReadOnly readOnly(locked);
            if (!readOnly.Applied()) {
                GTEST_SKIP() << "this file system cannot make a file read-only for this user";
            }
            const LogCapture log;
            Prefs prefs(file);
            ExpectBaseline(prefs);
            EXPECT_TRUE(prefs.IsReadOnly());
            prefs.SetInt("a", 7);
            EXPECT_EQ(prefs.GetInt("a"), 7) << "play goes on in memory";
            EXPECT_FALSE(prefs.Save());
            EXPECT_FALSE(prefs.Save());
            EXPECT_FALSE(log.Contains("is not a readable store"));
            int saveLines = 0;
            for (const std::string& line : log.Lines()) {
                saveLines += line.find("changes are kept in memory only") != std::string::npos ? 1 : 0;
            }
            // Save fails twice above, so a line for each failure would make this 3.
            EXPECT_EQ(saveLines, 2) << "once at opening, once at the first save";
        }
        const Prefs after(file);
        EXPECT_FALSE(after.IsReadOnly());
        ExpectBaseline(after);
        fs::path aside = file;
        aside += ".corrupt";
        EXPECT_FALSE(fs::exists(aside)) << "a read-only store is no damaged one";
    }
}

TEST_F(PrefsTest, RowsWithABrokenTypeAreSkippedAndTheRestLoads) {
    SaveBaseline();
    // SQLite accepts all three rows, as its integers have 64 bits and its columns take values of
    // other types. 9999999999 is above the largest int, 2147483647, so it must be skipped and not
    // cut down to fit.
    Sql("INSERT INTO prefs VALUES ('wrongType', 9, 1), ('intAsText', 0, 'seven'), ('huge', 0, 9999999999);");
    const LogCapture log;
    const Prefs prefs(file);
    ExpectBaseline(prefs);
    EXPECT_FALSE(prefs.HasKey("wrongType"));
    EXPECT_FALSE(prefs.HasKey("intAsText"));
    EXPECT_FALSE(prefs.HasKey("huge"));
    EXPECT_TRUE(log.Contains("\"intAsText\""));
}

TEST_F(PrefsTest, StoreThatCannotOpenWorksInMemoryAndSaveSaysSo) {
    fs::create_directories(folder.Path() / "blocked");
    const LogCapture log;
    Prefs prefs(folder.Path() / "blocked");   // a folder, not a file
    EXPECT_TRUE(log.Contains("kept in memory only"));
    prefs.SetInt("x", 4);
    EXPECT_EQ(prefs.GetInt("x"), 4);
    EXPECT_FALSE(prefs.Save());
}

TEST_F(PrefsTest, SharedStoreLivesInTheDataFolder) {
    Prefs::Shared().SetString("where", "here");
    ASSERT_TRUE(Prefs::Shared().Save());
    EXPECT_EQ(Prefs::Shared().File(), file);
    // Drops the cached values, so the next read can find "here" only in the file.
    Prefs::CloseShared();
    EXPECT_EQ(Prefs::Shared().GetString("where"), "here");
}

}  // namespace
}  // namespace platform
