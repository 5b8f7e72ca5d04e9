/*
 * Pins down which addresses may be handed to a program outside the game, and that what is handed
 * over arrives as one whole argument. A table drives OpenableAddress alone; the fixture then puts
 * LocalUrlOpener before a spawner that only records, so a refused address shows as an empty record
 * and no browser starts. The PosixProcessSpawner tests use the real spawner. The last test swaps
 * the shared opener and has to put the default back, since later tests in the same program would
 * meet it.
 */
#include "platform/sdk/FakeUrlOpener.h"
#include "platform/sdk/LocalUrlOpener.h"
#include "platform/sdk/OpenableAddress.h"
#include "platform/sdk/PosixProcessSpawner.h"
#include "platform/sdk/UrlOpener.h"

#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/storage/ScopedEnvironmentVariable.h"
#include "platform/storage/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct AddressCase {
    const char*         why;
    // A std::string, so that a row can hold a NUL byte: the 23 given there counts 20 characters up
    // to the slash after the host, then 'a', NUL and 'b'. Without the length the text would end at
    // the NUL and be an ordinary, allowed address.
    std::string         address;
    bool                allowed;
};

class Addresses : public ::testing::TestWithParam<AddressCase> {};

// The two functions have to agree: a refused address must come back empty from ForDesktop, and an
// allowed one must not.
TEST_P(Addresses, AreAllowedOnlyWhenPlainWebOrStorePages) {
    const AddressCase& c = GetParam();
    EXPECT_EQ(OpenableAddress::IsAllowed(c.address), c.allowed) << c.why << ": " << c.address;
    EXPECT_EQ(OpenableAddress::ForDesktop(c.address).empty(), !c.allowed) << c.why;
}

// The long row is kMaxLength plus the 20 characters before it, so it stays over the limit whatever
// the limit is. 70000 is past the highest port, 65535, and a package name needs a dot, which is
// what tells com.example.game_two from game.
INSTANTIATE_TEST_SUITE_P(Cases, Addresses, ::testing::Values(
    AddressCase{"a web page", "https://example.com/privacy.html", true},
    AddressCase{"plain http with port, query and fragment", "http://cdn.example.org:8080/a/b?x=1&y=%20z#top", true},
    AddressCase{"scheme in capitals", "HTTPS://Example.com", true},
    AddressCase{"the store's web page", "https://play.google.com/store/apps/developer?id=Hexolith", true},
    AddressCase{"store app page", "market://details?id=com.example.game_two", true},
    AddressCase{"store developer page", "market://dev?id=5700313618786177705", true},
    AddressCase{"store search", "market://search?q=pub:Hexolith+Games", true},
    AddressCase{"empty", "", false},
    AddressCase{"a local file", "file:///etc/passwd", false},
    AddressCase{"script", "javascript:alert(1)", false},
    AddressCase{"an option for the opener", "--help", false},
    AddressCase{"an option after the scheme's look-alike", "-https://example.com", false},
    AddressCase{"a shell command in the path", "https://example.com/$(reboot)", false},
    AddressCase{"back-quotes", "https://example.com/`id`", false},
    AddressCase{"a quote to break out", "https://example.com/a'b", false},
    AddressCase{"a space", "https://example.com/a b", false},
    AddressCase{"a new line", "https://example.com/a\nb", false},
    AddressCase{"a NUL byte", std::string("https://example.com/a\0b", 23), false},
    AddressCase{"a user name before the host", "https://example.com@evil.example/", false},
    AddressCase{"no host", "https:///path", false},
    AddressCase{"a host with a bad label", "https://-bad-.example.com/", false},
    AddressCase{"a port out of range", "https://example.com:70000/", false},
    AddressCase{"a broken escape", "https://example.com/%zz", false},
    AddressCase{"a cut-off escape", "https://example.com/%4", false},
    AddressCase{"non-ASCII not escaped", "https://example.com/caf\xc3\xa9", false},
    AddressCase{"too long", "https://example.com/" + std::string(OpenableAddress::kMaxLength, 'a'), false},
    AddressCase{"store page with more parameters", "market://details?id=com.example&referrer=x", false},
    AddressCase{"store page of a one-word package", "market://details?id=game", false},
    AddressCase{"store developer that is no number", "market://dev?id=Hexolith", false},
    AddressCase{"another store scheme", "intent://details?id=com.example.game", false}));

// The store forms do not map alike: details and dev pages go under store/apps, while search goes
// straight under store and gets &c=apps added to its query. A web address comes back unchanged.
TEST(OpenableAddress, StorePagesBecomeTheStoresWebPagesOnADesktop) {
    EXPECT_EQ(OpenableAddress::ForDesktop("market://details?id=com.example.game"),
              "https://play.google.com/store/apps/details?id=com.example.game");
    EXPECT_EQ(OpenableAddress::ForDesktop("market://dev?id=123"), "https://play.google.com/store/apps/dev?id=123");
    EXPECT_EQ(OpenableAddress::ForDesktop("market://search?q=pub:Hexolith"),
              "https://play.google.com/store/search?q=pub:Hexolith&c=apps");
    EXPECT_EQ(OpenableAddress::ForDesktop("https://example.com/x"), "https://example.com/x");
}

// Keeps what it was asked to start instead of starting it.
class FakeSpawner : public ProcessSpawner {
public:
    struct Started {
        std::string     program;
        std::vector<std::string> arguments;
    };
    // The opener owns its spawner through a unique_ptr, so the record lives outside, where the
    // test can read it; the vector has to outlive the spawner.
    explicit FakeSpawner(std::vector<Started>& log) : log(log) {}
    bool Spawn(const std::string& program, const std::vector<std::string>& arguments) override {
        log.push_back({program, arguments});
        return true;
    }

private:
    std::vector<Started>& log;
};

struct LocalUrlOpenerTest : ::testing::Test {
    Settings            settings;
    std::vector<FakeSpawner::Started> started;
    // Both variables are fixed whatever the machine has, so the tests take the path with a display
    // on a build server too. Nothing connects to :0, as the spawner is a fake.
    const ScopedEnvironmentVariable display{"DISPLAY", ":0"};
    const ScopedEnvironmentVariable wayland{"WAYLAND_DISPLAY", std::nullopt};

    LocalUrlOpener MakeOpener() { return LocalUrlOpener(settings, std::make_unique<FakeSpawner>(started)); }
};

TEST_F(LocalUrlOpenerTest, AGoodAddressIsTheOpenersOneArgument) {
    LocalUrlOpener opener = MakeOpener();
    const std::string address = "https://example.com/a?b=1&c=2;d=3#e";
    EXPECT_TRUE(opener.Open(address));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, "xdg-open");
    EXPECT_EQ(started[0].arguments, std::vector<std::string>{address}) << "one argument, unsplit at '&' or ';'";

    // Set after the opener was made: the same opener has to pick up the new program at its next
    // Open.
    settings.Set(LocalUrlOpener::kOpenerSetting, "my-opener");
    EXPECT_TRUE(opener.Open("market://details?id=com.example.game"));
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].program, "my-opener");
    EXPECT_EQ(started[1].arguments,
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.game"});
}

TEST_F(LocalUrlOpenerTest, AHostileAddressIsRefusedAndNothingStarts) {
    LocalUrlOpener opener = MakeOpener();
    const LogCapture log;
    for (const char* hostile : {"https://x.example/;rm -rf ~", "--new-window=file:///etc", "file:///etc/shadow",
                                "https://x.example/$(curl evil.example)"}) {
        EXPECT_FALSE(opener.Open(hostile)) << hostile;
    }
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(log.Contains("refused"));
    EXPECT_FALSE(log.Contains("rm -rf")) << "the refused text is not echoed";
}

TEST_F(LocalUrlOpenerTest, APageTheGameShipsOpensAsItsFileAddressAndNothingElseDoes) {
    const ScopedDataFolder folder;
    const std::filesystem::path page = folder.Path() / "privacy page.html";
    ASSERT_TRUE(Files::WriteAllText(page, "<html></html>"));
    ASSERT_TRUE(Files::WriteAllText(folder.Path() / "notes.txt", "not a page"));
    LocalUrlOpener opener = MakeOpener();
    EXPECT_TRUE(opener.OpenFile(page));
    ASSERT_EQ(started.size(), 1u);
    // The expected text takes the folder's own path unescaped, so it matches only while that path
    // holds nothing that needs escaping.
    EXPECT_EQ(started[0].arguments, std::vector<std::string>{"file://" + folder.Path().lexically_normal().string() +
                                                             "/privacy%20page.html"})
        << "one argument, its space escaped";
    const LogCapture log;
    for (const std::filesystem::path& refused : {folder.Path() / "notes.txt", folder.Path() / "missing.html",
                                                 folder.Path()}) {
        EXPECT_FALSE(opener.OpenFile(refused)) << refused;
    }
    EXPECT_EQ(started.size(), 1u);
    EXPECT_TRUE(log.Contains("not a page the game ships"));
}

TEST_F(LocalUrlOpenerTest, WithoutADisplayTheAddressIsOnlyLogged) {
    // Hides the fixture's DISPLAY for this test; with WAYLAND_DISPLAY already unset, no display is
    // left. Open still answers true, so its result tells that the address was accepted, not that a
    // program started.
    const ScopedEnvironmentVariable noDisplay("DISPLAY", std::nullopt);
    LocalUrlOpener opener = MakeOpener();
    const LogCapture log;
    EXPECT_TRUE(opener.Open("https://example.com/"));
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(log.Contains("not opened"));

    settings.Set(LocalUrlOpener::kLaunchSetting, "true");
    EXPECT_TRUE(opener.Open("https://example.com/"));
    EXPECT_EQ(started.size(), 1u) << "the setting wins over the missing display";
}

TEST(PosixProcessSpawner, PassesEveryArgumentAsItIsWithoutAShell) {
    const ScopedDataFolder folder;
    // Each of these would mean something to a shell; here it is only a part of a file name.
    const fs::path place = folder.Path() / "spawn";
    // A folder of its own, so that the count below sees only what touch made. The file name has no
    // '/', which would turn it into a path of several parts; a shell would split it at the spaces
    // and ';' and leave several files.
    fs::create_directories(place);
    const fs::path file = place / "a b;touch pwned $(id) `id` 'q' \"d\" && |";
    PosixProcessSpawner spawner;
    ASSERT_TRUE(spawner.Spawn("touch", {file.string()}));
    // Spawn can return while touch still runs, so the file is looked for only after the child has
    // ended.
    EXPECT_EQ(spawner.WaitForChildren(), 1);
    EXPECT_TRUE(fs::exists(file));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(place)) {
        ++entries;
    }
    EXPECT_EQ(entries, 1) << "nothing else was made";
    EXPECT_EQ(spawner.RunningChildren(), 0);
}

TEST(PosixProcessSpawner, AMissingProgramFailsToStart) {
    const LogCapture log;
    PosixProcessSpawner spawner;
    // The failure has to come from Spawn itself, not from a child that starts and then exits, so
    // no child may be left to wait for.
    EXPECT_FALSE(spawner.Spawn("no-such-program-for-this-test", {"x"}));
    EXPECT_TRUE(log.Contains("cannot start"));
    EXPECT_EQ(spawner.RunningChildren(), 0);
}

TEST(UrlOpener, AnInstalledFakeKeepsWhatItOpensAndRefusesWhatTheLocalOneRefuses) {
    auto fake = std::make_unique<FakeUrlOpener>();
    // Taken before the move: moving the unique_ptr hands over the pointer and leaves the object
    // where it is, so the reference goes on naming the installed fake.
    FakeUrlOpener& handle = *fake;
    UrlOpener::Install(std::move(fake));
    EXPECT_TRUE(UrlOpener::Current().Open("https://example.com/"));
    EXPECT_FALSE(UrlOpener::Current().Open("file:///etc/passwd"));
    EXPECT_EQ(handle.Opened(), std::vector<std::string>{"https://example.com/"});
    EXPECT_EQ(handle.Refused(), 1);
    // Installing null brings the default back, so tests that run later do not meet the fake.
    UrlOpener::Install(nullptr);
    EXPECT_NE(dynamic_cast<LocalUrlOpener*>(&UrlOpener::Current()), nullptr);
}

}  // namespace
}  // namespace platform
