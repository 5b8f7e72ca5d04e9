/*
 * Checks the buttons of the start-up scenes from one table: a row names a widget, brings it on
 * screen, and states what must be seen after the press. The parameterized test runs arrange,
 * click, one frame and check for each row, on a fixture of its own. A second test compares the
 * same table with the widgets found in the scenes, in both directions, so that table and scenes
 * cannot drift apart unnoticed.
 */
#include "foundation/tests/ShippedWidgets.h"
#include "platform/storage/Settings.h"
#include "platform/ui/UiTestDriver.h"
#include "services/tests/StartupFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <set>
#include <string>

namespace game::testing {
namespace {

using platform::UiTestDriver;

// Declared ahead because the rows' functions take the fixture by reference, which does not need
// the full type.
struct StartupWiring;

// One widget of the shipped start-up scenes: how it is brought on screen, and what a player sees
// once it is pressed. Unreachable widgets are never shown in their scene; the press must not land.
struct StartupRow {
    // The path does three jobs: it is what gets clicked, the source of the test's name, and the
    // key for comparing the table with the scene. It therefore has to be exact and unique.
    const char*         button;
    const char*         does;
    std::function<void(StartupWiring&)> arrange;
    std::function<void(StartupWiring&)> check;
    // True unless a row says otherwise; the rows for hidden widgets end in false.
    bool                reachable = true;
};

// Found by GoogleTest through the argument's namespace; without it a failing row would be printed
// as raw bytes.
void PrintTo(const StartupRow& row, std::ostream* out) {
    *out << row.button;
}

// The row functions are not members of the fixture, so whatever they use has to be named in its
// public part. A new row that needs another fixture member needs another using line here.
struct StartupWiring : StartupFixture {
    // What the rows read of the fixture.
    using StartupFixture::Consent;
    using StartupFixture::DialogShown;
    using StartupFixture::IntroShown;
    using StartupFixture::RunUntilScene;
    using StartupFixture::Scene;
    using StartupFixture::StoredBool;
    using StartupFixture::device;
    using StartupFixture::engine;
    using StartupFixture::kConsent;
    using StartupFixture::kLogo;
    using StartupFixture::process;

    void SetUp() override {
        StartupFixture::SetUp();
        // Set after the base set-up and removed before the base tear-down. With a server present
        // the learn-more button goes to the device's browser, which its row reads.
        platform::Settings::Current().Set(GDPRController::kPrivacyServerSetting, "https://privacy.example");
    }
    void TearDown() override {
        platform::Settings::Current().Remove(GDPRController::kPrivacyServerSetting);
        StartupFixture::TearDown();
    }
    // A device in the consent area on its first start: the intro panel asks.
    void AskConsent() {
        SetDevice("de_DE", "de");
        Boot();
        RunConsentUntilDecided();
        // A failed ASSERT leaves this helper but not the test that called it, which is why the
        // test asks HasFatalFailure after arranging.
        ASSERT_TRUE(IntroShown());
    }
    // A Korean device on its first start: the two-consent dialog asks.
    void AskKoreanConsents() {
        SetDevice("ko_KR", "kr");
        Boot();
        ASSERT_TRUE(engine->RunUntil([this] { return DialogShown(); }, 10.0));
    }
};

// Rows for unreachable widgets still arrange the intro panel, so the click is tried while the
// scene is waiting for an answer and not during a fade.
const StartupRow kRows[] = {
    {"UI Root/ApplyTextDialog/Frame/Left", "checks the first Korean consent; alone it is not enough",
     [](StartupWiring& t) { t.AskKoreanConsents(); },
     [](StartupWiring& t) {
         EXPECT_TRUE(t.Consent()->leftSelected->ActiveSelf());
         EXPECT_FALSE(StartupWiring::StoredBool(PrefsKeys::ApplyPrivate, false));
     }},
    {"UI Root/ApplyTextDialog/Frame/Right", "checks the second Korean consent; with the first the start goes on",
     [](StartupWiring& t) {
         t.AskKoreanConsents();
         // The left consent is given beforehand, so that the press under test is the one that
         // completes the pair.
         ASSERT_TRUE(UiTestDriver::PressButton("UI Root/ApplyTextDialog/Frame/Left"));
     },
     [](StartupWiring& t) {
         EXPECT_TRUE(t.Consent()->rightSelected->ActiveSelf());
         EXPECT_TRUE(StartupWiring::StoredBool(PrefsKeys::ApplyPrivate, false));
         // The dialog may take a while to go, so the check keeps the engine running for up to two
         // seconds.
         EXPECT_TRUE(t.engine->RunUntil([&t] { return !t.DialogShown(); }, 2.0));
     }},
    {"UI Root/GDPRController/IntroGDPRCheck/BtAgree", "stores the consent and goes on to the logo",
     [](StartupWiring& t) { t.AskConsent(); },
     [](StartupWiring& t) {
         EXPECT_TRUE(StartupWiring::StoredBool(PrefsKeys::isAgreeGDPR, false));
         EXPECT_TRUE(t.RunUntilScene(StartupWiring::kLogo, 1.0));
     }},
    {"UI Root/GDPRController/IntroGDPRCheck/BtDisagree", "refuses: the app ends",
     [](StartupWiring& t) { t.AskConsent(); },
     [](StartupWiring& t) {
         // The app ends half a second after the refusal, so one second is enough to see the kill
         // and that no other scene followed.
         t.engine->RunFor(1.0);
         EXPECT_EQ(t.process->Kills(), 1);
         EXPECT_EQ(t.Scene(), StartupWiring::kConsent);
     }},
    {"UI Root/GDPRController/IntroGDPRCheck/BtLearnMore", "opens the privacy page and keeps asking",
     [](StartupWiring& t) { t.AskConsent(); },
     [](StartupWiring& t) {
         const std::vector<std::string>& opened = t.device->OpenedInBrowser();
         // Fatal on purpose: back() on an empty vector would be undefined.
         ASSERT_FALSE(opened.empty());
         EXPECT_NE(opened.back().find(GDPRController::kLearnMorePath), std::string::npos) << opened.back();
         EXPECT_TRUE(t.IntroShown());
     }},
    {"UI Root/GDPRController/IntroGDPRCheck/BtClose", "is always hidden: the consent is not dismissed",
     [](StartupWiring& t) { t.AskConsent(); }, [](StartupWiring& t) { EXPECT_TRUE(t.IntroShown()); }, false},
    {"UI Root/GDPRController/SettingGDPRCheck/BtAgree", "belongs to the options' settings panel",
     [](StartupWiring& t) { t.AskConsent(); }, [](StartupWiring&) {}, false},
    {"UI Root/GDPRController/SettingGDPRCheck/BtDisagree", "belongs to the options' settings panel",
     [](StartupWiring& t) { t.AskConsent(); }, [](StartupWiring&) {}, false},
    {"UI Root/GDPRController/SettingGDPRCheck/BtLearnMore", "belongs to the options' settings panel",
     [](StartupWiring& t) { t.AskConsent(); }, [](StartupWiring&) {}, false},
    {"UI Root/GDPRController/SettingGDPRCheck/BtClose", "belongs to the options' settings panel",
     [](StartupWiring& t) { t.AskConsent(); }, [](StartupWiring&) {}, false},
    {"UI Root/GDPRController/SettingGDPRAppClose/BtQuit", "belongs to the options' settings panel",
     [](StartupWiring& t) { t.AskConsent(); }, [](StartupWiring& t) { EXPECT_FALSE(t.process->WasKilled()); }, false},
    {"UI Root/GDPRController/SettingGDPRAppClose/BtClose", "belongs to the options' settings panel",
     [](StartupWiring& t) { t.AskConsent(); }, [](StartupWiring&) {}, false},
    {"UI Root/Quit/Frame/btClose", "is never shown: the back key here only refuses the consent",
     [](StartupWiring& t) { t.AskConsent(); }, [](StartupWiring& t) { EXPECT_FALSE(t.process->WasKilled()); }, false},
};

// Kept apart from StartupWiring so that the coverage test can use the plain fixture, without a
// parameter.
struct StartupWiringRow : StartupWiring, ::testing::WithParamInterface<StartupRow> {};

TEST_P(StartupWiringRow, PressingTheWidgetDoesWhatItShows) {
    const StartupRow& row = GetParam();
    SCOPED_TRACE(row.does);
    row.arrange(*this);
    // Stops here if arranging failed, since a click in the wrong state would merely add a
    // misleading second failure.
    ASSERT_FALSE(HasFatalFailure());
    if (row.reachable) {
        // The click doubles as the test of reach: it reports false for a widget that is off screen
        // or covered, and the hidden rows expect just that.
        ASSERT_TRUE(UiTestDriver::Click(row.button)) << row.button << " is not on screen or something covers it";
    } else {
        EXPECT_FALSE(UiTestDriver::Click(row.button)) << row.button << " should be out of a player's reach";
    }
    // Gives the game one frame to act on the press before the row looks at the result.
    engine->RunFrame();
    row.check(*this);
}

std::string RowName(const ::testing::TestParamInfo<StartupRow>& info) {
    std::string name;
    // GoogleTest wants names of letters, digits and underscores, so the common prefix is cut and
    // other characters replaced: "UI Root/Quit/Frame/btClose" becomes "Quit_Frame_btClose". A path
    // shorter than the prefix would make substr throw.
    for (const char c : std::string_view(info.param.button).substr(std::string_view("UI Root/").size())) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold.
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Startup, StartupWiringRow, ::testing::ValuesIn(kRows), RowName);

// A widget added to the consent or logo scene without a row fails; so does a row whose widget is gone.
TEST_F(StartupWiring, EveryWidgetOfTheStartUpScenesHasARow) {
    std::set<std::string> shipped;
    Boot();
    // Hidden widgets must be in this list too, as the rows marked unreachable are looked up in it
    // below.
    for (const std::string& path : PressablePaths(engine->ActiveScene())) {
        shipped.insert(path);
        const bool covered =
            std::any_of(std::begin(kRows), std::end(kRows), [&path](const StartupRow& row) { return path == row.button; });
        EXPECT_TRUE(covered) << "consent scene: " << path << " has no row";
    }
    for (const StartupRow& row : kRows) {
        // The reverse direction: a set counts 0 or 1, so 0 means a row whose widget has left the
        // scene or whose path is misspelled.
        EXPECT_EQ(shipped.count(row.button), 1u) << "the row for " << row.button << " has no widget";
    }
    StartAtLogo();
    EXPECT_TRUE(PressablePaths(engine->ActiveScene()).empty()) << "the logo scene has nothing to press";
}

}  // namespace
}  // namespace game::testing
