/*
 * Checks the file, text, JSON and cipher helpers of QVUtil inside a scoped data folder and against
 * fixed expected values. The file tests write through one helper and read back through another, or
 * through platform::Files where the exact stored bytes matter. Failure is part of what is tested:
 * a refused name, a missing file or damaged data gives false, an empty result or a size of -1, in
 * several cases with a log line. The DES tests share one static cipher provider, which their
 * fixture initialises before each test body runs.
 */
#include "foundation/util/QVUtil.h"

#include "platform/base/Log.h"
#include "platform/crypto/Hex.h"
#include "platform/storage/Files.h"
#include "platform/storage/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace game {
namespace {

// The text arrives as a string_view, so a literal ends at its first zero byte; other control bytes
// pass through unchanged.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// GoogleTest builds a new fixture for each test, so the folder object lives exactly as long as one
// test. Absolute only joins a name to the folder's path and creates nothing.
struct QVUtilFiles : ::testing::Test {
    platform::ScopedDataFolder folder;
    std::string Absolute(std::string_view name) const { return (folder.Path() / name).string(); }
};

TEST_F(QVUtilFiles, ReadingAMissingFileGivesNone) {
    EXPECT_FALSE(QVUtil::ReadFile(Absolute("attachments/none.png")).has_value());
    EXPECT_FALSE(QVUtil::ReadTextFile(Absolute("none.txt")).has_value());
}

TEST_F(QVUtilFiles, WriteFileCreatesTheFolderAndReadFileGivesTheBytesBack) {
    std::vector<std::uint8_t> bytes(4500);  // more than two copy chunks
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Multiplying by 31 modulo 256 runs through all 256 byte values before repeating, so a
        // chunk lost or shifted by a few bytes shows up. For example, i = 9 gives 279, stored as
        // 23.
        bytes[i] = static_cast<std::uint8_t>(i * 31);
    }
    const std::string path = Absolute("attachments/deeper/picture.png");
    ASSERT_TRUE(QVUtil::WriteFile(bytes, path));
    EXPECT_EQ(QVUtil::ReadFile(path), bytes);
    // The second text is much shorter than the first, so a write that did not truncate would leave
    // old bytes behind it and fail the comparison.
    ASSERT_TRUE(QVUtil::WriteFile(Bytes("short"), path));
    EXPECT_EQ(QVUtil::ReadFile(path), Bytes("short")) << "overwritten, not appended";
}

TEST_F(QVUtilFiles, NamesResolveInTheDataFoldersParentAndNeverLeaveIt) {
    // parent_path only cuts the last part of the text, so dot steps are resolved first; otherwise
    // the result could name a different folder.
    const std::filesystem::path documents = folder.Path().lexically_normal().parent_path();
    const std::string game = folder.Path().filename().string();
    struct Case { std::string name; std::optional<std::filesystem::path> path; const char* why; };
    // What counts is where a name ends up, not whether it contains a step up. "a/./c/../b.txt"
    // enters c and leaves it again, ending at a/b.txt, while "a/../../escaped.txt" is back at the
    // documents folder after its first step up and outside after the second. An empty optional
    // means the name is refused.
    const Case cases[] = {
        {"a/b.txt", documents / "a/b.txt", "a relative name, in the documents folder"},
        {game + "/attachments/x.png", folder.Path() / "attachments/x.png", "the cache's own place"},
        {Absolute("attachments/x.png"), folder.Path() / "attachments/x.png", "an absolute path inside stays"},
        {"a/./c/../b.txt", documents / "a/b.txt", "steps that stay inside"},
        {"../escaped.txt", std::nullopt, "a step out"},
        {"a/../../escaped.txt", std::nullopt, "a step out after a step in"},
        {"/etc/passwd", std::nullopt, "an absolute path elsewhere"},
        {(documents.parent_path() / "x.bin").string(), std::nullopt, "the folder above"},
        {"", std::nullopt, "no name"},
        {".", std::nullopt, "the folder itself"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QVUtil::pathForDocumentsFile(c.name), c.path) << c.why << ": " << c.name;
    }
    EXPECT_EQ(QVUtil::DocumentsFolder(), documents);
}

TEST_F(QVUtilFiles, ARefusedNameIsNeitherWrittenNorRead) {
    const platform::LogCapture log;
    EXPECT_FALSE(QVUtil::WriteFile(Bytes("x"), "../../escaped.bin"));
    EXPECT_FALSE(QVUtil::WriteFile(std::string_view("x"), "../../escaped.txt"));
    EXPECT_FALSE(QVUtil::ReadFile("/etc/hostname").has_value());
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path().parent_path() / "escaped.bin"));
    EXPECT_TRUE(log.Contains("refused"));
    // A relative name starts from the parent of the data folder, so one that begins with the data
    // folder's own name lands inside it. Reading through platform::Files checks the place without
    // relying on QVUtil's own resolving.
    ASSERT_TRUE(QVUtil::WriteFile(Bytes("rel"), folder.Path().filename().string() + "/a/b.txt"));
    EXPECT_EQ(platform::Files::ReadAllBytes(folder.Path() / "a/b.txt"), Bytes("rel"));
}

TEST_F(QVUtilFiles, TextFilesCarryAByteOrderMarkAndALineEndThatReadingSkips) {
    const std::string path = Absolute("notes.txt");
    ASSERT_TRUE(QVUtil::WriteFile(std::string_view("\xED\x95\x9C text"), path));
    // The first three bytes are the UTF-8 byte order mark. Only the mark is dropped on reading:
    // the line end added by the write is still there in the text ReadTextFile returns.
    EXPECT_EQ(platform::Files::ReadAllText(path), "\xEF\xBB\xBF\xED\x95\x9C text\n");
    EXPECT_EQ(QVUtil::ReadTextFile(path), "\xED\x95\x9C text\n");
}

TEST(QVUtilStreams, CopyStreamCopiesEverythingInChunks) {
    // Two full chunks and a rest of 7 make the last read come back short, and those 7 bytes must
    // still be written. The empty stream below shows that copying nothing counts as success.
    const std::string text(QVUtil::kCopyChunkSize * 2 + 7, 'z');
    std::istringstream input(text);
    std::ostringstream output;
    EXPECT_TRUE(QVUtil::CopyStream(input, output));
    EXPECT_EQ(output.str(), text);
    std::istringstream empty;
    std::ostringstream nothing;
    EXPECT_TRUE(QVUtil::CopyStream(empty, nothing));
    EXPECT_EQ(nothing.str(), "");
}

TEST_F(QVUtilFiles, FileDigestIsUpperCaseMd5AndSizeIsMinusOneWhenMissing) {
    const std::string path = Absolute("empty.bin");
    // The vector type is spelt out because WriteFile takes bytes as well as text, and bare braces
    // would not say which is meant.
    ASSERT_TRUE(QVUtil::WriteFile(std::vector<std::uint8_t>{}, path));
    EXPECT_EQ(QVUtil::CrateMD5FromFile(path), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(QVUtil::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_FALSE(QVUtil::CrateMD5FromFile(Absolute("missing")).has_value());
    // An empty file has size 0 and a missing one -1, so a caller has to test for a negative value
    // to learn that a file is absent.
    EXPECT_EQ(QVUtil::GetFileSize(path), 0);
    ASSERT_TRUE(QVUtil::WriteFile(Bytes("12345"), path));
    EXPECT_EQ(QVUtil::GetFileSize(path), 5);
    EXPECT_EQ(QVUtil::GetFileSize(Absolute("missing")), -1);
}

// An unset json stands for a null pointer, which differs from the text "null", a parsed value that
// is itself null. Both are expected to behave like an object without the key.
struct JsonCase {
    const char*         why;
    std::optional<const char*> json;
    bool                containsKey;
    const char*         stringValue;
};

class QVUtilJson : public ::testing::TestWithParam<JsonCase> {};

TEST_P(QVUtilJson, ContainsKeyOnlyForObjectsWithTheKey) {
    const JsonCase& c = GetParam();
    const std::optional<platform::Json> data =
        c.json ? std::optional(platform::Json::parse(*c.json)) : std::nullopt;
    // The pointer refers into the optional above, so that optional has to outlive both calls.
    const platform::Json* pointer = data ? &*data : nullptr;
    EXPECT_EQ(QVUtil::JsonDataContainsKey(pointer, "APPS"), c.containsKey) << c.why;
    // The two answers can differ: for {"APPS": 3} the key is there, yet the value is not text and
    // the default is returned. A true from JsonDataContainsKey therefore says nothing about the
    // member's type.
    EXPECT_EQ(QVUtil::checkJsonString(pointer, "APPS", "default"), c.stringValue) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, QVUtilJson, ::testing::Values(
    JsonCase{"no value", std::nullopt, false, "default"},
    JsonCase{"null", "null", false, "default"},
    JsonCase{"an array holding the key as text", R"(["APPS"])", false, "default"},
    JsonCase{"a string", R"("APPS")", false, "default"},
    JsonCase{"an object without the key", R"({"apps": "x"})", false, "default"},
    JsonCase{"an object with a text member", R"({"APPS": "list"})", true, "list"},
    JsonCase{"an object with a number member", R"({"APPS": 3})", true, "default"},
    JsonCase{"an object with a null member", R"({"APPS": null})", true, "default"}));

TEST(QVUtilCipher, AesTextCipherMatchesOpenSslAndRoundTrips) {
    // openssl enc -aes-128-cbc with the same key and vector gives this text for "hello".
    EXPECT_EQ(QVUtil::Encrypt("0123456789abcdef", "fedcba9876543210", "hello"), "e+3OsGVfOJQQaXifNkYgkQ==");
    // This key has 32 bytes, the AES-256 size, where the one above has 16, so both lengths are
    // exercised.
    const std::string key = "0123456789abcdef0123456789abcdef";
    const auto encrypted = QVUtil::Encrypt(key, "fedcba9876543210", "\xED\x95\x9C\xEA\xB8\x80");
    ASSERT_TRUE(encrypted.has_value());
    EXPECT_EQ(QVUtil::Decrypt(key, "fedcba9876543210", *encrypted), "\xED\x95\x9C\xEA\xB8\x80");
}

TEST(QVUtilCipher, AesWrongKeyOrDamagedInputGivesNoneWithALogLine) {
    platform::LogCapture log;
    EXPECT_FALSE(QVUtil::Decrypt("0123456789abcdeX", "fedcba9876543210", "e+3OsGVfOJQQaXifNkYgkQ==").has_value());
    EXPECT_FALSE(QVUtil::Decrypt("0123456789abcdef", "fedcba9876543210", "not base64!").has_value());
    // Five characters are no AES key size, so this must fail before any text is encrypted.
    EXPECT_FALSE(QVUtil::Encrypt("short", "fedcba9876543210", "x").has_value());
    EXPECT_TRUE(log.Contains("QVUtil"));
}

// Cipher dereferences the static provider and is valid only once SetUp has filled it. A derived
// fixture that overrides SetUp has to call this one.
struct QVUtilDesFiles : QVUtilFiles {
    void SetUp() override { QVUtil::InitializeCryptoProvider(); }
    const QVUtil::CryptoProvider& Cipher() const { return *QVUtil::cryptoProvider; }
};

// DES takes a key of eight bytes and a vector of one eight-byte block, so the same eight
// characters can fill both.
TEST_F(QVUtilDesFiles, TheProviderUsesTheSecretKeyAsKeyAndVector) {
    ASSERT_TRUE(QVUtil::cryptoProvider.has_value());
    EXPECT_EQ(QVUtil::SECRET_KEY(), "Qs7vK2pX");
    EXPECT_EQ(Cipher().key, Bytes("Qs7vK2pX"));
    EXPECT_EQ(Cipher().iv, Bytes("Qs7vK2pX"));
}

TEST_F(QVUtilDesFiles, EncryptFileMatchesOpenSslAndDecryptFileInvertsIt) {
    const std::string source = Absolute("plain.bin");
    const std::string target = Absolute("out/cipher.bin");
    ASSERT_TRUE(QVUtil::WriteFile(Bytes("file contents"), source));
    // The 13 bytes of text are padded to two DES blocks of 8, which is why the expected hex has 32
    // digits. The target's folder does not exist beforehand.
    QVUtil::EncryptFile(source, target, Cipher());
    const auto encrypted = platform::Files::ReadAllBytes(target);
    ASSERT_TRUE(encrypted.has_value());
    // openssl enc -des-cbc (legacy provider) with key and vector "Qs7vK2pX".
    EXPECT_EQ(platform::Hex::Encode(*encrypted), "7438aba20045178fe5ca7a734ce617d4");
    EXPECT_EQ(QVUtil::DecryptFile(target, Cipher()), Bytes("file contents"));
    EXPECT_EQ(QVUtil::DecryptMemory(*encrypted, Cipher()), Bytes("file contents"));
}

TEST_F(QVUtilDesFiles, AnAssetPackageIsReturnedUnchanged) {
    const std::string path = Absolute("package.bin");
    // The leading GPACK makes both decrypt calls hand the data back. Its 21 bytes are no multiple
    // of the 8-byte block, so an attempt to decrypt it could not succeed.
    const auto package = Bytes("GPACK\x01\x02 not encrypted");
    ASSERT_TRUE(QVUtil::WriteFile(package, path));
    EXPECT_EQ(QVUtil::DecryptFile(path, Cipher()), package);
    EXPECT_EQ(QVUtil::DecryptMemory(package, Cipher()), package);
}

TEST_F(QVUtilDesFiles, MissingAndDamagedFilesAreLoggedAndGiveNone) {
    platform::LogCapture log;
    EXPECT_FALSE(QVUtil::DecryptFile(Absolute("missing.bin"), Cipher()).has_value());
    EXPECT_TRUE(log.Contains("Not found file."));
    // No result is looked at here; the missing target shows that a failed read leaves no empty
    // file behind.
    QVUtil::EncryptFile(Absolute("missing.bin"), Absolute("never.bin"), Cipher());
    EXPECT_FALSE(std::filesystem::exists(Absolute("never.bin")));
    const std::string damaged = Absolute("damaged.bin");
    // Ten bytes are not a whole number of 8-byte blocks, so this can't be the output of the padded
    // cipher.
    ASSERT_TRUE(QVUtil::WriteFile(Bytes("0123456789"), damaged));
    EXPECT_FALSE(QVUtil::DecryptFile(damaged, Cipher()).has_value());
    EXPECT_TRUE(log.Contains("Error DecryptFile] "));
}

}  // namespace
}  // namespace game
