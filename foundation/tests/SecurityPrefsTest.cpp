/*
 * Exercises SecurityPrefs from two sides: through its typed setters and getters, and through the
 * raw entries it leaves in platform::Prefs. Tests on the main fixture run in a scoped data folder
 * with the default secrets installed, since the secrets in force decide how an entry is stored and
 * read. A typical test writes a value, inspects or replaces the content under StoredKey(name),
 * then reads it back and expects either the value or the caller's default. The last group passes
 * Settings to SecretsFromSettings and checks which secrets come out.
 */
#include "foundation/prefs/SecurityPrefs.h"

#include "platform/base/Log.h"
#include "platform/crypto/Base64.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/storage/Settings.h"

#include <gtest/gtest.h>

#include <climits>

namespace game {
namespace {

// Asks for the shared store on every call and keeps no reference, because Restart() closes that
// store in the middle of a test.
platform::Prefs& Store() {
    return platform::Prefs::Shared();
}

struct SecurityPrefsTest : ::testing::Test {
    platform::ScopedDataFolder folder;

    // The installed secrets are set through a static call and outlive the test object. Resetting
    // them before and after each test keeps a test that installs others from affecting its
    // neighbours.
    void SetUp() override { SecurityPrefs::InstallSecrets(SecurityPrefs::DefaultSecrets()); }
    void TearDown() override { SecurityPrefs::InstallSecrets(SecurityPrefs::DefaultSecrets()); }

    // Reads the raw content without decrypting it. StoredKey works with the secrets in force at
    // the time of the call, so fetch the content before installing others.
    static std::string StoredContent(std::string_view name) { return Store().GetString(SecurityPrefs::StoredKey(name)); }
    // As after a restart: only what reached the file is left.
    static void Restart() { platform::Prefs::CloseShared(); }
};

TEST_F(SecurityPrefsTest, AnIntegerRoundTripsAndTheStoreRevealsNeitherNameNorValue) {
    SecurityPrefs::SetInt("crystals", 987654);
    Restart();  // SetInt flushed the store
    // The default differs from the stored number, so a failed read cannot pass for a good one.
    EXPECT_EQ(SecurityPrefs::GetInt("crystals", -1), 987654);
    const std::string key = SecurityPrefs::StoredKey("crystals");
    const std::string content = StoredContent("crystals");
    EXPECT_EQ(key.size(), 32u);
    EXPECT_FALSE(Store().HasKey("crystals"));
    EXPECT_EQ(key.find("crystals"), std::string::npos);
    EXPECT_EQ(content.find("987654"), std::string::npos);
    EXPECT_TRUE(platform::Base64::Decode(content).has_value());
}

TEST_F(SecurityPrefsTest, EachTypeRoundTrips) {
    // Needs more than 32 bits (an int ends at 2147483647), so a value cut down to int on the way
    // would show.
    SecurityPrefs::SetLong("long", 9'000'000'000'000LL);
    SecurityPrefs::SetFloat("float", 0.1f);
    // Starts with two three-byte UTF-8 sequences, so the text is not plain ASCII. The space after
    // \x80 also ends that escape: a hex digit there would be read as part of it.
    SecurityPrefs::SetString("text", "\xED\x95\x9C\xEA\xB8\x80 and more than one block of text");
    // INT_MIN has no positive counterpart in an int, so parsing the digits first and negating
    // afterwards would overflow.
    SecurityPrefs::SetInt("min", INT_MIN);
    EXPECT_EQ(SecurityPrefs::GetLong("long", 0), 9'000'000'000'000LL);
    // 0.1f has no exact binary form, and the comparison is exact, so the stored form must keep
    // enough digits to restore the same float.
    EXPECT_EQ(SecurityPrefs::GetFloat("float", 0.0f), 0.1f);
    EXPECT_EQ(SecurityPrefs::GetString("text", "x"), "\xED\x95\x9C\xEA\xB8\x80 and more than one block of text");
    EXPECT_EQ(SecurityPrefs::GetInt("min", 0), INT_MIN);
}

struct DefaultCase {
    const char*         why;
    const char*         storedText;
};

// Uses WithParamInterface because the fixture already derives from Test; TestWithParam would bring
// in a second Test base.
class SecurityPrefsDefaults : public SecurityPrefsTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(SecurityPrefsDefaults, NumbersReadAsTheDefault) {
    // The text is stored through SetString, so it decrypts and verifies; what fails afterwards is
    // turning it into a number. Each getter has its own default, which shows that the answer came
    // from that call.
    SecurityPrefs::SetString("n", GetParam().storedText);
    EXPECT_EQ(SecurityPrefs::GetInt("n", 7), 7) << GetParam().why;
    EXPECT_EQ(SecurityPrefs::GetLong("n", 8), 8) << GetParam().why;
    EXPECT_EQ(SecurityPrefs::GetFloat("n", 9.5f), 9.5f) << GetParam().why;
}

// "12x" must be refused whole and not read as 12. The run of nines exceeds even the largest float,
// about 3.4e38.
INSTANTIATE_TEST_SUITE_P(Cases, SecurityPrefsDefaults, ::testing::Values(
    DefaultCase{"empty text", ""},
    DefaultCase{"not a number", "abc"},
    DefaultCase{"trailing text", "12x"},
    DefaultCase{"an int that overflows every type", "999999999999999999999999999999999999999999999999"}));

TEST_F(SecurityPrefsTest, AbsentAndEmptyTextsReadAsTheDefault) {
    EXPECT_EQ(SecurityPrefs::GetString("never", "fallback"), "fallback");
    SecurityPrefs::SetString("blank", "");
    EXPECT_EQ(SecurityPrefs::GetString("blank", "fallback"), "fallback");
    EXPECT_EQ(SecurityPrefs::GetSecurityValue("blank"), "");
}

TEST_F(SecurityPrefsTest, ChangingAnyCharacterOfTheContentMakesTheValueReadAsTheDefault) {
    SecurityPrefs::SetInt("gold", 1500);
    const std::string content = StoredContent("gold");
    const std::string key = SecurityPrefs::StoredKey("gold");
    // Must exist before the altered entries are read, because the check after the loop looks for
    // the lines those reads log.
    platform::LogCapture log;
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content[i] == '=') {
            continue;  // padding: changing it only breaks the Base64, covered below
        }
        std::string tampered = content;
        // The replacement has to differ from the original character, so an 'A' becomes 'B' and
        // everything else becomes 'A'. Both belong to the Base64 alphabet.
        tampered[i] = tampered[i] == 'A' ? 'B' : 'A';
        Store().SetString(key, tampered);
        EXPECT_EQ(SecurityPrefs::GetInt("gold", -1), -1) << "position " << i;
    }
    // One character less leaves a length that is not a multiple of four, which padded Base64 does
    // not allow.
    Store().SetString(key, content.substr(0, content.size() - 1));
    EXPECT_EQ(SecurityPrefs::GetInt("gold", -1), -1) << "not Base64";
    EXPECT_TRUE(log.Contains("SecurityPrefs"));
    // With the original content back the value reads again, so the defaults above came from the
    // changes and not from a lost entry.
    Store().SetString(key, content);
    EXPECT_EQ(SecurityPrefs::GetInt("gold", -1), 1500);
}

TEST_F(SecurityPrefsTest, AValueMovedToAnotherNameStillVerifies) {
    // The digest covers the value only, as designed; the name is protected by being hashed.
    SecurityPrefs::SetInt("a", 5);
    Store().SetString(SecurityPrefs::StoredKey("b"), StoredContent("a"));
    EXPECT_EQ(SecurityPrefs::GetInt("b", 0), 5);
}

// The content depends on the value and the secrets alone. The pinned entry further down relies on
// this to compare whole strings.
TEST_F(SecurityPrefsTest, TheSameValueGivesTheSameContent) {
    SecurityPrefs::SetString("one", "same");
    SecurityPrefs::SetString("two", "same");
    EXPECT_EQ(StoredContent("one"), StoredContent("two"));
    EXPECT_NE(SecurityPrefs::StoredKey("one"), SecurityPrefs::StoredKey("two"));
}

TEST_F(SecurityPrefsTest, DeleteKeyRemovesOneAndDeleteAllRemovesEverything) {
    SecurityPrefs::SetInt("a", 1);
    SecurityPrefs::SetInt("b", 2);
    // Written straight to the store under its plain name: DeleteAll clears the whole shared store,
    // not just the entries SecurityPrefs wrote.
    Store().SetInt("someone else's", 3);
    SecurityPrefs::DeleteKey("a");
    EXPECT_EQ(SecurityPrefs::GetInt("a", -1), -1);
    EXPECT_EQ(SecurityPrefs::GetInt("b", -1), 2);
    SecurityPrefs::DeleteAll();
    // Puts the deletion on file before the restart, which keeps only what was saved.
    SecurityPrefs::Save();
    Restart();
    EXPECT_EQ(SecurityPrefs::GetInt("b", -1), -1);
    EXPECT_FALSE(Store().HasKey("someone else's"));
}

// Entries written with the build's secrets must read in every later version, so one is pinned
// (the values were worked out apart from this code, with Python's hashlib and the openssl tool).
TEST_F(SecurityPrefsTest, TheBuildsSecretsArePinned) {
    SecurityPrefs::SetInt("pinned", 42);
    EXPECT_EQ(SecurityPrefs::StoredKey("pinned"), "95cca75b937fe6a2163c71e9cab0daf4");
    EXPECT_EQ(StoredContent("pinned"), "nkMcExUVkEpRw5vLs0z79GvXzMcuvvROV1i/NwyLahlSjK5YhpQSMyOnHFjXYGMH");
}

TEST_F(SecurityPrefsTest, SecretsComeFromTheSettingsAndOtherSecretsCannotRead) {
    SecurityPrefs::SetInt("gold", 10);
    platform::Settings settings;
    settings.Set(SecurityPrefs::kKeyPasswordSetting, "00000000000000000000000000000000");
    settings.Set(SecurityPrefs::kValuePasswordSetting, "11111111111111111111111111111111");
    settings.Set(SecurityPrefs::kSaltSetting, "0102030405060708");
    const SecurityPrefs::Secrets secrets = SecurityPrefs::SecretsFromSettings(settings);
    // The salt setting is read as pairs of hex digits, one byte each: the eighth pair of
    // 0102030405060708 is 08, so index 7 holds 8.
    EXPECT_EQ(secrets.salt[7], 8);
    const std::string content = StoredContent("gold");
    SecurityPrefs::InstallSecrets(secrets);
    // Files the old content under the key the new secrets give, so the lookup finds an entry and
    // the default must come from failing to read its content.
    Store().SetString(SecurityPrefs::StoredKey("gold"), content);
    platform::LogCapture log;
    EXPECT_EQ(SecurityPrefs::GetInt("gold", -1), -1);
}

struct BadSecretCase {
    const char*         key;
    const char*         value;
};

class SecurityPrefsBadSecrets : public ::testing::TestWithParam<BadSecretCase> {};

// Each case sets one bad value and leaves the other two settings absent, so all three secrets must
// equal the defaults. Salt "0102" gives two bytes where eight are needed; "01020304050607zz" has
// the right length, but its last pair is not hex.
TEST_P(SecurityPrefsBadSecrets, KeepTheBuildsValueWithALogLine) {
    platform::Settings settings;
    settings.Set(GetParam().key, GetParam().value);
    platform::LogCapture log;
    const SecurityPrefs::Secrets secrets = SecurityPrefs::SecretsFromSettings(settings);
    const SecurityPrefs::Secrets defaults = SecurityPrefs::DefaultSecrets();
    EXPECT_EQ(secrets.keyPassword, defaults.keyPassword);
    EXPECT_EQ(secrets.valuePassword, defaults.valuePassword);
    EXPECT_EQ(secrets.salt, defaults.salt);
    EXPECT_TRUE(log.Contains(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(Cases, SecurityPrefsBadSecrets, ::testing::Values(
    BadSecretCase{"securityPrefs.keyPassword", ""},
    BadSecretCase{"securityPrefs.valuePassword", ""},
    BadSecretCase{"securityPrefs.salt", "0102"},
    BadSecretCase{"securityPrefs.salt", "01020304050607zz"}));

}  // namespace
}  // namespace game
