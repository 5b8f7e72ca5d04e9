/*
 * Exercises the preference layer that stores each value in readable form beside two companion
 * entries: a tag and the index of the salt word that went into it. A read recomputes the tag and
 * gives the caller's default when it does not match. Tests write through Prefs or EncryptedPrefs,
 * then use the raw store to inspect or edit the entries underneath. Installed keys and the
 * seen-flag maps are static, so the PrefsTest fixture resets them around its tests. Further cases
 * cover key settings, seen flags, the daily notice list and Reset.
 */
#include "foundation/prefs/EncryptedPrefs.h"
#include "foundation/prefs/Prefs.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/storage/Settings.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

// The raw store below the tagging layer; a write made here updates no tag, which is how the tests
// imitate a hand edit. It is looked up on each call because Restart closes the shared instance,
// and a kept reference would dangle.
platform::Prefs& Store() {
    return platform::Prefs::Shared();
}

struct PrefsTest : ::testing::Test {
    // As a member it is constructed before SetUp touches the store and destroyed after TearDown.
    platform::ScopedDataFolder folder;

    void SetUp() override {
        // A fixed seed makes the random choice of salt words the same on each run.
        platform::Random::InitState(7);
        Prefs::Initialize();
        EncryptedPrefs::InstallKeys(EncryptedPrefs::DefaultKeys());
        // These maps outlive a single test, so flags marked by an earlier one would otherwise be
        // answered from memory.
        Prefs::unitShowed.clear();
        Prefs::skillShowed.clear();
    }
    // Tests that install other keys would otherwise leave them behind for tests that do not use
    // this fixture.
    void TearDown() override { EncryptedPrefs::InstallKeys(EncryptedPrefs::DefaultKeys()); }

    // As after a restart of the game: only what reached the file is left.
    static void Restart() {
        // Pending writes are saved before the store is closed. Clearing the maps afterwards forces
        // later seen-flag reads to go back to the file.
        Store().Save();
        platform::Prefs::CloseShared();
        Prefs::unitShowed.clear();
        Prefs::skillShowed.clear();
    }

    // The fallback "none" cannot equal a 32-digit MD5 text, so a missing tag fails the comparison.
    static std::string StoredTag(std::string_view key) {
        return Store().GetString(std::string(key) + "_encryption_check", "none");
    }
    // The fallback -1 lies outside the valid indexes 0 to 4, so a missing entry is told apart from
    // salt 0.
    static int StoredSalt(std::string_view key) {
        return Store().GetInt(std::string(key) + "_used_key", -1);
    }
};

// Tags written with the build's keys must verify in every later version, so they are pinned.
TEST_F(PrefsTest, TagsWrittenWithTheBuildsKeysVerify) {
    // All three entries of each value are written by hand, so only the reading side is tested. The
    // int, string and float tags use salt indexes 2, 0 and 4; a change to the tag recipe or to
    // those default keys shows up here.
    Store().SetInt("ReviewPopupShowCount", 3);
    Store().SetString("ReviewPopupShowCount_encryption_check", "05bf6ac9ce33d0a7fa354176ff563f92");
    Store().SetInt("ReviewPopupShowCount_used_key", 2);
    Store().SetString("isFirstPlay", "True");
    Store().SetString("isFirstPlay_encryption_check", "44d04ef7d75117ba09355aefaf03346c");
    Store().SetInt("isFirstPlay_used_key", 0);
    Store().SetFloat("PlayerGameSpeed2X", 1.5f);
    Store().SetString("PlayerGameSpeed2X_encryption_check", "b35e8757e9cdefef2686c8c81037a512");
    Store().SetInt("PlayerGameSpeed2X_used_key", 4);

    EXPECT_EQ(Prefs::GetInt(PrefsKeys::ReviewPopupShowCount, 0), 3);
    EXPECT_TRUE(Prefs::GetBoolean(PrefsKeys::isFirstPlay, false));
    EXPECT_EQ(Prefs::GetFloat(PrefsKeys::PlayerGameSpeed2X, 0.0f), 1.5f);
}

TEST_F(PrefsTest, TagIsTheMd5OfTypeKeySaltAndValue) {
    Prefs::SetInt(PrefsKeys::ReviewPopupShowCount, 3);
    const int salt = StoredSalt("ReviewPopupShowCount");
    // The range is asserted first because salt indexes saltWords below.
    ASSERT_GE(salt, 0);
    ASSERT_LT(salt, 5);
    const EncryptedPrefs::Keys keys = EncryptedPrefs::DefaultKeys();
    // With salt index 2 the hashed text is "int_", the private key, "_", the third salt word and
    // "_3". The type name at the front keeps an int 3 and a string "3" from sharing a tag.
    EXPECT_EQ(StoredTag("ReviewPopupShowCount"),
              EncryptedPrefs::Md5("int_" + keys.privateKey + "_" + keys.saltWords[salt] + "_3"));
    EXPECT_EQ(Store().GetInt("ReviewPopupShowCount"), 3);   // the value stays in the clear
}

TEST_F(PrefsTest, EveryTypeRoundTripsThroughARestart) {
    Prefs::SetInt(PrefsKeys::ReviewPopupShowCount, -12);
    Prefs::SetFloat(PrefsKeys::PlayerGameSpeed2X, 2.25f);
    Prefs::SetString(PrefsKeys::Language, "Korean");
    Prefs::SetBoolean(PrefsKeys::isAgreeGDPR, true);
    Prefs::SetBoolean(PrefsKeys::ApplyPrivate, false);
    Prefs::SetString(PrefsKeys::PushId, "");
    Restart();
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::ReviewPopupShowCount, 0), -12);
    EXPECT_EQ(Prefs::GetFloat(PrefsKeys::PlayerGameSpeed2X, 0.0f), 2.25f);
    EXPECT_EQ(Prefs::GetString(PrefsKeys::Language, ""), "Korean");
    EXPECT_TRUE(Prefs::GetBoolean(PrefsKeys::isAgreeGDPR, false));
    // The default is the opposite of the stored value, so falling back to it would be noticed.
    EXPECT_FALSE(Prefs::GetBoolean(PrefsKeys::ApplyPrivate, true));
    // A stored empty string is a value like any other; only an absent or rejected entry gives the
    // default.
    EXPECT_EQ(Prefs::GetString(PrefsKeys::PushId, "default"), "");
    EXPECT_EQ(Store().GetString("isAgreeGDPR"), "True");
}

struct EditCase {
    const char*         why;
    // A plain function pointer, so the lambdas in the case list cannot capture anything.
    void                (*edit)();
};

class PrefsHandEdit : public PrefsTest, public ::testing::WithParamInterface<EditCase> {};

// Written as 3 / 1.5 / "Korean"; after the edit each reads back as the caller's default.
TEST_P(PrefsHandEdit, ReadsBackAsTheDefault) {
    Prefs::SetInt(PrefsKeys::ReviewPopupShowCount, 3);
    Prefs::SetFloat(PrefsKeys::PlayerGameSpeed2X, 1.5f);
    Prefs::SetString(PrefsKeys::Language, "Korean");
    // The edit comes after all three tagged writes, so what the reads meet is a mismatch and not
    // an absent value.
    GetParam().edit();
    const platform::LogCapture log;
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::ReviewPopupShowCount, 0), 0) << GetParam().why;
    EXPECT_EQ(Prefs::GetFloat(PrefsKeys::PlayerGameSpeed2X, -1.0f), -1.0f) << GetParam().why;
    EXPECT_EQ(Prefs::GetString(PrefsKeys::Language, "English"), "English") << GetParam().why;
}

void ForEachKey(void (*edit)(const std::string& key)) {
    for (const char* key : {"ReviewPopupShowCount", "PlayerGameSpeed2X", "Language"}) {
        edit(key);
    }
}

// Each edit touches all three keys, so the int, float and string reads are each put to the same
// damage. Salt index 5 is the first one past the five words, and -1 lies below them; both must be
// rejected before they are used as an index.
INSTANTIATE_TEST_SUITE_P(Cases, PrefsHandEdit, ::testing::Values(
    EditCase{"value changed", [] {
        Store().SetInt("ReviewPopupShowCount", 99);
        Store().SetFloat("PlayerGameSpeed2X", 2.5f);
        Store().SetString("Language", "Japanese");
    }},
    EditCase{"value stored as another type", [] {
        // The text looks the same as the number that was tagged, but the entry's type no longer
        // fits the typed read.
        Store().SetString("ReviewPopupShowCount", "3");
        Store().SetString("PlayerGameSpeed2X", "1.5");
        Store().SetInt("Language", 0);
    }},
    EditCase{"tag removed", [] { ForEachKey([](const std::string& k) { Store().DeleteKey(k + "_encryption_check"); }); }},
    EditCase{"tag altered", [] { ForEachKey([](const std::string& k) { Store().SetString(k + "_encryption_check", std::string(32, '0')); }); }},
    EditCase{"salt index above the words", [] { ForEachKey([](const std::string& k) { Store().SetInt(k + "_used_key", 5); }); }},
    EditCase{"negative salt index", [] { ForEachKey([](const std::string& k) { Store().SetInt(k + "_used_key", -1); }); }},
    EditCase{"another salt index", [] { ForEachKey([](const std::string& k) {
        // The new index stays within 0 to 4, with 4 wrapping to 0, so the range check passes and
        // the tag comparison itself has to reject the value.
        Store().SetInt(k + "_used_key", (Store().GetInt(k + "_used_key") + 1) % 5); }); }}));

TEST_F(PrefsTest, ChangedNumberReadsTheDefaultAndIsLogged) {
    Prefs::SetInt(PrefsKeys::ReviewPopupShowCount, 3);
    // Reading once before the edit proves that the later default comes from the change and not
    // from a bad write.
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::ReviewPopupShowCount, 0), 3);
    Store().SetInt("ReviewPopupShowCount", 4);
    const platform::LogCapture log;
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::ReviewPopupShowCount, 0), 0);
    EXPECT_TRUE(log.Contains("ReviewPopupShowCount does not match its tag"));
}

TEST_F(PrefsTest, ValueWrittenWithoutTheLayerNeverPasses) {
    Store().SetInt("ReviewPopupShowCount", 0);   // even the value an absent salt index would tag
    Store().SetString("Language", "");
    // The default 5 differs from the stored 0, so the result shows which of the two was returned.
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::ReviewPopupShowCount, 5), 5);
    EXPECT_EQ(Prefs::GetString(PrefsKeys::Language, "English"), "English");
}

// An absent key is the normal state of a new install and not a mismatch, so it must leave no log
// line. The EncryptedPrefs calls without a default give the type's zero or empty value.
TEST_F(PrefsTest, AbsentKeysReadTheDefaultQuietly) {
    const platform::LogCapture log;
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::ReviewPopupShowCount, 8), 8);
    EXPECT_EQ(Prefs::GetString(PrefsKeys::Language, "x"), "x");
    EXPECT_EQ(EncryptedPrefs::GetInt("NoSuchKey"), 0);
    EXPECT_EQ(EncryptedPrefs::GetFloat("NoSuchKey"), 0.0f);
    EXPECT_EQ(EncryptedPrefs::GetString("NoSuchKey"), "");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PrefsTest, FloatIsTaggedOverWholeThousandths) {
    Prefs::SetFloat(PrefsKeys::PlayerGameSpeed2X, 1.5f);
    const int salt = StoredSalt("PlayerGameSpeed2X");
    // The float is multiplied by 1000 and rounded down before hashing, so 1.5 is tagged as the
    // text "1500".
    EXPECT_EQ(StoredTag("PlayerGameSpeed2X"), EncryptedPrefs::Tag("float", salt, "1500"));

    Store().SetFloat("PlayerGameSpeed2X", 1.5004f);   // still 1500 thousandths: passes
    // The read hands back the stored float itself, not a value rebuilt from the tagged
    // thousandths.
    EXPECT_EQ(Prefs::GetFloat(PrefsKeys::PlayerGameSpeed2X, -1.0f), 1.5004f);
    Store().SetFloat("PlayerGameSpeed2X", 1.499f);    // 1499: fails
    EXPECT_EQ(Prefs::GetFloat(PrefsKeys::PlayerGameSpeed2X, -1.0f), -1.0f);
}

struct FloatTextCase {
    float               value;
    const char*         text;
};

class FloatText : public ::testing::TestWithParam<FloatTextCase> {};

// Rounding goes towards minus infinity, not towards zero: -0.0001 becomes -0.1 thousandths and
// then -1, while 0.0019 becomes 1.9 and then 1. Negative zero has to print as "0". For 1e9 the
// product is 1e12, and the exponent form is shorter than thirteen digits. Any change to this text
// would invalidate float tags already stored.
TEST_P(FloatText, IsThousandthsRoundedDownInShortestForm) {
    EXPECT_EQ(EncryptedPrefs::FloatText(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatText, ::testing::Values(
    FloatTextCase{1.5f, "1500"}, FloatTextCase{0.0f, "0"}, FloatTextCase{-0.0f, "0"},
    FloatTextCase{0.0019f, "1"}, FloatTextCase{-0.0001f, "-1"}, FloatTextCase{-1.5f, "-1500"},
    FloatTextCase{123.4567f, "123456"}, FloatTextCase{1e9f, "1e+12"}));

TEST_F(PrefsTest, WritesPickAnySaltAndEveryOneReadsBack) {
    std::set<int> salts;
    for (int i = 0; i < 40; ++i) {
        Prefs::SetInt(PrefsKeys::ReviewPopupShowCount, 3);
        salts.insert(StoredSalt("ReviewPopupShowCount"));
        EXPECT_EQ(Prefs::GetInt(PrefsKeys::ReviewPopupShowCount, 0), 3);
    }
    // Equality with the full set demands both that each of the five words gets used and that no
    // index falls outside them. Forty draws under the fixed seed give a repeatable answer.
    EXPECT_EQ(salts, (std::set<int>{0, 1, 2, 3, 4}));
}

// Reading a boolean can write: when the key is absent, the default is stored with a tag. The
// second read therefore returns true although its own default is false.
TEST_F(PrefsTest, GetBooleanOnAFreshStoreWritesTheDefaultWithATag) {
    EXPECT_TRUE(Prefs::GetBoolean(PrefsKeys::isFirstPlay, true));
    EXPECT_EQ(Store().GetString("isFirstPlay"), "True");
    EXPECT_EQ(StoredTag("isFirstPlay"), EncryptedPrefs::Tag("string", StoredSalt("isFirstPlay"), "True"));
    EXPECT_FALSE(Store().HasUnsavedChanges());   // a text write flushes
    EXPECT_TRUE(Prefs::GetBoolean(PrefsKeys::isFirstPlay, false));
}

// A rejected boolean is handled like an absent one: the default overwrites the edited text and
// gets a matching tag. The last read passes the opposite default to prove that the stored text now
// verifies.
TEST_F(PrefsTest, GetBooleanAfterATamperStoresTheDefaultWithAFreshTag) {
    Prefs::SetBoolean(PrefsKeys::ApplyPrivate, true);
    Store().SetString("ApplyPrivate", "False");
    EXPECT_TRUE(Prefs::GetBoolean(PrefsKeys::ApplyPrivate, true));
    EXPECT_EQ(Store().GetString("ApplyPrivate"), "True");
    EXPECT_EQ(StoredTag("ApplyPrivate"), EncryptedPrefs::Tag("string", StoredSalt("ApplyPrivate"), "True"));
    EXPECT_TRUE(Prefs::GetBoolean(PrefsKeys::ApplyPrivate, false));
}

struct BoolTextCase {
    const char*         text;
    bool                expected;   // with default !expected, so the default never hides a miss
};

class BoolText : public PrefsTest, public ::testing::WithParamInterface<BoolTextCase> {};

TEST_P(BoolText, ParsesIgnoringCaseAndBlanks) {
    // Written through the tagging layer, so the tag is valid and only the parsing of the text
    // decides the result.
    EncryptedPrefs::SetString("isAgreeGDPR", GetParam().text);
    EXPECT_EQ(Prefs::GetBoolean(PrefsKeys::isAgreeGDPR, !GetParam().expected), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, BoolText, ::testing::Values(
    BoolTextCase{"True", true}, BoolTextCase{"False", false}, BoolTextCase{"true", true},
    BoolTextCase{"FALSE", false}, BoolTextCase{"  tRuE \t", true}, BoolTextCase{" false", false}));

// The text has a valid tag but is no boolean. The two reads use opposite defaults and each gets
// its own back, so here, unlike for an absent or edited entry, the default is not stored; a stored
// "False" would have made the second read false.
TEST_F(PrefsTest, BoolTextThatIsNoBoolGivesTheDefaultAndALogLine) {
    EncryptedPrefs::SetString("isAgreeGDPR", "yes");
    const platform::LogCapture log;
    EXPECT_FALSE(Prefs::GetBoolean(PrefsKeys::isAgreeGDPR, false));
    EXPECT_TRUE(Prefs::GetBoolean(PrefsKeys::isAgreeGDPR, true));
    EXPECT_TRUE(log.Contains("not True or False"));
}

// All three entries have to go together, or companions of a deleted value would stay in the store.
TEST_F(PrefsTest, DeleteRemovesValueTagAndSaltIndex) {
    Prefs::SetInt(PrefsKeys::ReviewPopupShowCount, 3);
    EXPECT_TRUE(Prefs::HasKey(PrefsKeys::ReviewPopupShowCount));
    Prefs::Delete(PrefsKeys::ReviewPopupShowCount);
    EXPECT_FALSE(Store().HasKey("ReviewPopupShowCount"));
    EXPECT_FALSE(Store().HasKey("ReviewPopupShowCount_encryption_check"));
    EXPECT_FALSE(Store().HasKey("ReviewPopupShowCount_used_key"));
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::ReviewPopupShowCount, 6), 6);
}

// The version has its own pair of calls, but its getter takes no default and gives 0 for an absent
// key.
TEST_F(PrefsTest, ClientDataVersionIsAVerifiedIntWithDefaultZero) {
    EXPECT_EQ(Prefs::GetClientDataVersion(PrefsKeys::ClientDataVersion), 0);
    Prefs::SetClientDataVersion(PrefsKeys::ClientDataVersion, 12);
    EXPECT_EQ(Prefs::GetClientDataVersion(PrefsKeys::ClientDataVersion), 12);
}

TEST_F(PrefsTest, SettingsWithTheBuildsValuesKeepOldTagsValid) {
    Prefs::SetInt(PrefsKeys::ReviewPopupShowCount, 3);
    const EncryptedPrefs::Keys defaults = EncryptedPrefs::DefaultKeys();
    platform::Settings same;
    same.Set("prefs.privateKey", defaults.privateKey);
    // Blanks around the words must not reach the hash, or tags made with the same words would stop
    // verifying.
    same.Set("prefs.saltWords", " amber, birch ,cedar,delta,ember");
    EncryptedPrefs::InstallKeys(EncryptedPrefs::KeysFromSettings(same));
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::ReviewPopupShowCount, 0), 3);

    platform::Settings other;
    other.Set("prefs.privateKey", "another private key of 27 c");
    // Only the private key differs here, yet that is enough for the value written earlier to read
    // as its default. Values written from now on are tagged and checked with the new key.
    EncryptedPrefs::InstallKeys(EncryptedPrefs::KeysFromSettings(other));
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::ReviewPopupShowCount, 0), 0);
    Prefs::SetInt(PrefsKeys::ReviewPopupShowCount, 4);
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::ReviewPopupShowCount, 0), 4);
}

struct BadKeysCase {
    const char*         key;
    const char*         value;
};

class BadKeySettings : public ::testing::TestWithParam<BadKeysCase> {};

TEST_P(BadKeySettings, FallBackToTheBuildsKeysWithALogLine) {
    platform::Settings settings;
    settings.Set(GetParam().key, GetParam().value);
    const platform::LogCapture log;
    // One bad setting leaves both parts at the build's values, and the log line names the setting
    // that was rejected.
    const EncryptedPrefs::Keys keys = EncryptedPrefs::KeysFromSettings(settings);
    const EncryptedPrefs::Keys defaults = EncryptedPrefs::DefaultKeys();
    EXPECT_EQ(keys.privateKey, defaults.privateKey);
    EXPECT_EQ(keys.saltWords, defaults.saltWords);
    EXPECT_TRUE(log.Contains(GetParam().key)) << GetParam().value;
}

// The word list must hold exactly five words, none of them empty. "a,b,,d,e" has five fields but a
// blank third one, and the trailing comma in "a,b,c,d,e," adds an empty sixth field instead of
// being ignored.
INSTANTIATE_TEST_SUITE_P(Cases, BadKeySettings, ::testing::Values(
    BadKeysCase{"prefs.privateKey", ""},
    BadKeysCase{"prefs.saltWords", "one,two,three,four"},
    BadKeysCase{"prefs.saltWords", "a,b,c,d,e,f"},
    BadKeysCase{"prefs.saltWords", "a,b,,d,e"},
    BadKeysCase{"prefs.saltWords", "a,b,c,d,e,"}));

TEST_F(PrefsTest, KeysComeFromTheSettingsFileAtInitialize) {
    platform::Settings settings;
    settings.Set("prefs.saltWords", "v,w,x,y,z");
    EncryptedPrefs::InstallKeys(EncryptedPrefs::KeysFromSettings(settings));
    Prefs::SetString(PrefsKeys::Language, "Thai");
    const int salt = StoredSalt("Language");
    // One-letter words let the salt index pick a character straight from the literal: index 2
    // gives 'x', which is appended as a single letter. The settings held no private key, so the
    // build's own is still part of the text.
    EXPECT_EQ(StoredTag("Language"),
              EncryptedPrefs::Md5("string_" + EncryptedPrefs::DefaultKeys().privateKey + "_" + "vwxyz"[salt] + "_Thai"));
}

struct SeenFlagCase {
    int                 index;
    const char*         wordKey;
    int                 storedWord;   // the word after marking only this index
};

class SeenFlags : public PrefsTest, public ::testing::WithParamInterface<SeenFlagCase> {};

// A set bit means still new, and an absent word counts as all bits set. Marking clears one bit and
// stores the word; the checks on the next index and on the skill with the same index show that
// nothing else changed.
TEST_P(SeenFlags, MarkingClearsOneBitOfItsWord) {
    const SeenFlagCase& c = GetParam();
    EXPECT_TRUE(Prefs::IsNewUnit(c.index));
    Prefs::SetShowedUnit(c.index);
    EXPECT_FALSE(Prefs::IsNewUnit(c.index));
    EXPECT_EQ(Store().GetInt(c.wordKey), c.storedWord);
    EXPECT_TRUE(Prefs::IsNewUnit(c.index + 1));
    EXPECT_TRUE(Prefs::IsNewSkill(c.index));   // skills keep their own words
    Restart();
    // Answered from the file this time, since Restart emptied the maps.
    EXPECT_FALSE(Prefs::IsNewUnit(c.index));
    EXPECT_TRUE(Prefs::IsNewUnit(c.index + 1));
}

// The word number is index / 32 and the bit is the remainder minus one, with remainder 0 taking
// bit 31. So 70 is 2 * 32 + 6, which is word 2, bit 5, and 32 falls in word 1, bit 31. Stored
// words depend on this layout, so changing it would shuffle the flags of existing players.
INSTANTIATE_TEST_SUITE_P(Cases, SeenFlags, ::testing::Values(
    SeenFlagCase{1, "NewUnit0", ~1},                            // bit 0
    SeenFlagCase{31, "NewUnit0", ~(1 << 30)},
    SeenFlagCase{0, "NewUnit0", static_cast<int>(~(1u << 31))},  // remainder 0 is bit 31
    SeenFlagCase{32, "NewUnit1", static_cast<int>(~(1u << 31))},
    SeenFlagCase{33, "NewUnit1", ~1},
    SeenFlagCase{70, "NewUnit2", ~(1 << 5)}));

TEST_F(PrefsTest, SkillFlagsAreStoredUnderNewSkill) {
    Prefs::SetShowedSkill(3);
    EXPECT_FALSE(Prefs::IsNewSkill(3));
    EXPECT_TRUE(Prefs::IsNewUnit(3));
    EXPECT_EQ(Store().GetInt("NewSkill0"), ~(1 << 2));
    // Asking whether unit 3 is new must not create a unit word; only marking writes one.
    EXPECT_FALSE(Store().HasKey("NewUnit0"));
}

TEST_F(PrefsTest, TamperedSeenWordReadsAsAllNew) {
    Prefs::SetShowedUnit(1);
    // Without this the marked word would still be in memory and the edit below would not be read.
    Restart();
    // Taken at face value, 0 would mean that all 32 entries were seen. The tag no longer matches,
    // so the word falls back to all bits set.
    Store().SetInt("NewUnit0", 0);
    EXPECT_TRUE(Prefs::IsNewUnit(1));
}

// The list is one text, the date first and then the banner numbers. Adding under the same date
// appends, while another date starts again, so "20240101,5,7" becomes "20240102,9". The CheckDel
// call deletes the entry only when its date differs from the one passed in.
TEST_F(PrefsTest, StopForTodayListStartsFreshOnAnotherDay) {
    Prefs::AddNoticeBanerStopShowToday(5, "20240101");
    Prefs::AddNoticeBanerStopShowToday(7, "20240101");
    EXPECT_EQ(Prefs::GetString(PrefsKeys::NoticeBannerStopShowToday, ""), "20240101,5,7");
    Prefs::NoticeBanerStopShowTodayCheckDel("20240101");
    EXPECT_TRUE(Prefs::HasKey(PrefsKeys::NoticeBannerStopShowToday));
    Prefs::AddNoticeBanerStopShowToday(9, "20240102");
    EXPECT_EQ(Prefs::GetString(PrefsKeys::NoticeBannerStopShowToday, ""), "20240102,9");
    Prefs::NoticeBanerStopShowTodayCheckDel("20240103");
    EXPECT_FALSE(Prefs::HasKey(PrefsKeys::NoticeBannerStopShowToday));
}

TEST_F(PrefsTest, TodayIsEightDigits) {
    const std::string today = Prefs::Today();
    ASSERT_EQ(today.size(), 8u);
    EXPECT_EQ(today.find_first_not_of("0123456789"), std::string::npos);
    // Without a date argument the call uses today's, as the stored text below shows.
    Prefs::AddNoticeBanerStopShowToday(1);
    EXPECT_EQ(Prefs::GetString(PrefsKeys::NoticeBannerStopShowToday, ""), today + ",1");
}

TEST_F(PrefsTest, ResetKeepsThreeValuesAndStartsOver) {
    Prefs::SetBoolean(PrefsKeys::VoiceDataDownload, true);
    Prefs::SetInt(PrefsKeys::ClientBundleVersion, 17);
    Prefs::SetString(PrefsKeys::Language, "German");
    Prefs::SetInt(PrefsKeys::ReviewPopupShowCount, 2);
    // An entry the layer did not write; its absence later shows that Reset clears the raw store
    // too, not just tagged values.
    Store().SetString("RandomMachineCount", "untagged");
    Prefs::SetShowedUnit(4);

    Prefs::Reset();
    // The map has to be emptied along with the store, or unit 4 would still count as seen until
    // the next restart.
    EXPECT_TRUE(Prefs::unitShowed.empty());
    // From here the checks read what Reset got into the file, not what it left in memory.
    Restart();
    EXPECT_TRUE(Prefs::GetBoolean(PrefsKeys::VoiceDataDownload, false));
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::ClientBundleVersion, 0), 17);
    EXPECT_EQ(Prefs::GetString(PrefsKeys::Language, ""), "German");
    // Besides keeping three values, Reset writes two: FirstRunApp as false and IntroMove as true.
    // Each is read with the opposite default, so an unwritten one would fail.
    EXPECT_FALSE(Prefs::GetBoolean(PrefsKeys::FirstRunApp, true));
    EXPECT_TRUE(Prefs::GetBoolean(PrefsKeys::IntroMove, false));
    EXPECT_FALSE(Prefs::HasKey(PrefsKeys::ReviewPopupShowCount));
    EXPECT_FALSE(Store().HasKey("RandomMachineCount"));
    EXPECT_TRUE(Prefs::IsNewUnit(4));
}

// Values are carried over only if they existed. A boolean read stores its default for an absent
// key, so Reset must not let such a read leave VoiceDataDownload behind.
TEST_F(PrefsTest, ResetKeepsNothingThatWasNotThere) {
    Prefs::Reset();
    EXPECT_FALSE(Prefs::HasKey(PrefsKeys::Language));
    EXPECT_FALSE(Prefs::HasKey(PrefsKeys::ClientBundleVersion));
    EXPECT_FALSE(Prefs::HasKey(PrefsKeys::VoiceDataDownload));
}

// The enumerator names serve as the keys in the store, so renaming one would orphan the values
// saved under the old name. The checked numbers catch an entry that is inserted or removed ahead
// of them.
TEST(PrefsKeysNames, AreTheKeyTexts) {
    EXPECT_EQ(EnumUtil::Name(PrefsKeys::Language), "Language");
    EXPECT_EQ(static_cast<int>(PrefsKeys::Language), 22);
    EXPECT_EQ(EnumUtil::Name(PrefsKeys::is_GDPR_EU_Country), "is_GDPR_EU_Country");
    EXPECT_EQ(static_cast<int>(PrefsKeys::Size), 40);
}

}  // namespace
}  // namespace game
