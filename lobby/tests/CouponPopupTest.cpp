/*
 * Drives the coupon popup through the lobby's UI, finding buttons and the input field by object
 * path, then checks the message shown, the profile in memory and the profile on disk. SetUp has a
 * fixed order: base fixture, game data, then the lobby. A redeem is press, type, submit and one
 * frame; after it the popup is either hidden with an emptied field or still open with a refusal.
 * The table at the end needs no lobby and checks the normalising of codes by itself.
 */
#include "lobby/tests/LobbyFixture.h"

#include "lobby/popups/CouponPopup.h"

namespace game::testing {
namespace {

using platform::UiTestDriver;

constexpr const char* kCouponButton = "UI Root/Lobby/MainUI/MainHide/btCoupon";
constexpr const char* kCouponPopup = "UI Root/CouponPopup";
constexpr const char* kCouponInput = "UI Root/CouponPopup/Frame/Input";
constexpr const char* kSubmitButton = "UI Root/CouponPopup/Frame/btSubmit";
constexpr const char* kMessageOk = "UI Root/Popup/Frame/Accept/Ok";

struct CouponPopupTest : LobbyFixture {
    void SetUp() override {
        LobbyFixture::SetUp();
        GameDataMgr::LoadData();
        OpenLobby();
    }
    // An object that is not found counts as not shown, just like one that is inactive or sits
    // under an inactive parent.
    static bool Shown(const char* path) {
        const platform::GameObject* object = platform::GameObject::Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // The field, found while the popup shows; it stays reachable once the popup is hidden.
    platform::UIInput& Input() const {
        return *Lobby().couponPopup->GetComponentInChildren<platform::UIInput>(true);
    }
    static std::string Message() { return LobbyPopup::_instance->lbContent->Text(); }
    // Opens the popup, types the text and submits it.
    void Redeem(std::string_view typed) {
        // A failed ASSERT ends this helper but not the test that called it, so the caller's own
        // checks still run.
        ASSERT_TRUE(UiTestDriver::PressButton(kCouponButton));
        ASSERT_TRUE(Shown(kCouponPopup));
        ASSERT_TRUE(UiTestDriver::Type(kCouponInput, typed));
        ASSERT_TRUE(UiTestDriver::PressButton(kSubmitButton));
        engine->RunFrame();
    }
};

TEST_F(CouponPopupTest, ALowerCaseCodeRedeemsOnceAndTheProfileKeepsThat) {
    const int crystalBefore = Profile().crystal;
    // The steps of Redeem are written out here because the typed value has to be read before
    // submitting empties the field.
    ASSERT_TRUE(UiTestDriver::PressButton(kCouponButton));
    ASSERT_TRUE(UiTestDriver::Type(kCouponInput, "firstplay"));
    EXPECT_EQ(Input().Value(), "FIRSTPLAY") << "upper-cased as it is typed";
    ASSERT_TRUE(UiTestDriver::PressButton(kSubmitButton));
    engine->RunFrame();

    EXPECT_FALSE(Shown(kCouponPopup));
    EXPECT_EQ(Input().Value(), "");
    EXPECT_EQ(Message(), "20 crystals have been given.");
    // The test saves nothing itself, so the new crystals and the used-up code can be on disk only
    // if redeeming saved them.
    const PlayerData onDisk = ProfileOnDisk();
    EXPECT_EQ(onDisk.crystal, crystalBefore + CouponPopup::kCouponCrystal);
    EXPECT_TRUE(onDisk.couponList.empty()) << "the code is used up, and saved so";
    ASSERT_TRUE(UiTestDriver::PressButton(kMessageOk));

    Redeem("FIRSTPLAY");
    EXPECT_TRUE(Shown(kCouponPopup)) << "a used code leaves the popup open";
    EXPECT_EQ(Message(), "There is no such coupon number.\nPlease check it and enter it again.");
    EXPECT_EQ(Profile().crystal, crystalBefore + CouponPopup::kCouponCrystal);
}

TEST_F(CouponPopupTest, BlanksAroundTheCodeDoNotMatter) {
    const int crystalBefore = Profile().crystal;
    Redeem("  FirstPlay ");
    EXPECT_EQ(ProfileOnDisk().crystal, crystalBefore + CouponPopup::kCouponCrystal);
}

TEST_F(CouponPopupTest, AnUnknownCodeChangesNothing) {
    const int crystalBefore = Profile().crystal;
    // Differs from the valid code in its last letter alone, so a match on the beginning would not
    // pass.
    Redeem("FIRSTPLAN");
    EXPECT_TRUE(Shown(kCouponPopup));
    EXPECT_EQ(Message(), "There is no such coupon number.\nPlease check it and enter it again.");
    EXPECT_EQ(ProfileOnDisk().crystal, crystalBefore);
    // The list holds codes still open to redeem: a refused code leaves the one entry, a redeemed
    // code removes it.
    EXPECT_EQ(Profile().couponList.size(), 1u);
}

TEST_F(CouponPopupTest, TheBackKeyClosesAndEmptiesTheInput) {
    ASSERT_TRUE(UiTestDriver::PressButton(kCouponButton));
    ASSERT_TRUE(UiTestDriver::Type(kCouponInput, "abc"));
    UiTestDriver::BackKey();
    engine->RunFrame();
    EXPECT_FALSE(Shown(kCouponPopup));
    EXPECT_EQ(Input().Value(), "");
    EXPECT_EQ(Lobby().popupMono.Count(), 1);
}

struct CodeCase {
    const char*         typed;
    const char*         code;
    const char*         why;
};

class CouponCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CouponCodes, AreTrimmedAndAsciiUpperCased) {
    EXPECT_EQ(CouponPopup::NormalizeCode(GetParam().typed), GetParam().code) << GetParam().why;
}

// Blanks, tabs and line ends go from both ends but stay inside. The last case starts with a
// two-byte UTF-8 letter whose bytes must pass unchanged while the ASCII letters after it are
// upper-cased.
INSTANTIATE_TEST_SUITE_P(Cases, CouponCodes,
                         ::testing::Values(CodeCase{"firstplay", "FIRSTPLAY", "lower case"},
                                           CodeCase{" \tFirstPlay\r\n", "FIRSTPLAY", "blanks around"},
                                           CodeCase{"FIRST PLAY", "FIRST PLAY", "inner blanks stay"},
                                           CodeCase{"   ", "", "only blanks"},
                                           CodeCase{"", "", "nothing typed"},
                                           CodeCase{"\xC4\xB1stanbul", "\xC4\xB1STANBUL",
                                                    "a dotless i stays itself: no locale rules"}));

}  // namespace
}  // namespace game::testing
