/*
 * Turns a typed code into a single crystal payment. The change handler keeps the input in upper
 * case while the player types; submitting trims it, erases it from the profile's coupon list and
 * pays through the lobby. Both the submit path and the back key end in the same close handler,
 * which also empties the input. Codes are compared exactly, so an entry stored in lower case or
 * with blanks around it is never found.
 */
#include "lobby/popups/CouponPopup.h"

#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/LobbyPopup.h"
#include "foundation/ui/PopupStack.h"
#include "lobby/LobbyMain.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/text/TextFormat.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string AsciiUpper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return AsciiUpper(c); });
    return upper;
}

void HideMessage() {
    LobbyPopup::Hide();
}

}  // namespace

void CouponPopup::Awake() {
    RegisterMessage("ClickCouponSubmit", [this] { ClickCouponSubmit(); });
    RegisterMessage("ClickCouponChange", [this] { ClickCouponChange(); });
    RegisterMessage("OnClicClose", [this] { OnClicClose(); });
}

// The scene's own reference wins; the global lobby instance is the fallback, and either can be
// null, so callers check.
LobbyMain* CouponPopup::Lobby() const {
    return lobbyMain ? lobbyMain.Get() : LobbyMain::instance.Get();
}

std::string CouponPopup::TypedText() const {
    const platform::UIInput* input = inputCoupon.Get();
    return input != nullptr ? input->Value() : std::string();
}

// For " ab-12" plus a newline, first is 1 and last is 5, so five characters are kept and "AB-12"
// comes back. Input of blanks alone gives an empty string, which RedeemCode refuses.
std::string CouponPopup::NormalizeCode(std::string_view typed) {
    const std::size_t first = typed.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = typed.find_last_not_of(kBlanks);
    return AsciiUpper(typed.substr(first, last - first + 1));
}

void CouponPopup::ClickCouponChange() {
    if (platform::UIInput* input = inputCoupon.Get()) {
        // Only ASCII letters change, so no code turns into another through a locale's rules.
        input->SetValue(AsciiUpper(input->Value()));
    }
}

// Erases one match, so a code listed twice can be redeemed twice. The change is in memory until
// the caller saves the profile.
bool CouponPopup::RedeemCode(const std::string& code) {
    std::vector<std::string>& codes = GameDataMgr::playerData.couponList;
    const auto found = std::find(codes.begin(), codes.end(), code);
    if (code.empty() || found == codes.end()) {
        return false;
    }
    codes.erase(found);
    return true;
}

void CouponPopup::ClickCouponSubmit() {
    // Checked before the code is redeemed: without a lobby to pay into, the code must stay in the
    // list.
    LobbyMain* lobby = Lobby();
    if (lobby == nullptr) {
        platform::Log::Error("Coupon: no lobby to pay the crystals into");
        return;
    }
    // Read before closing: closing empties the input.
    const std::string code = NormalizeCode(TypedText());
    if (!RedeemCode(code)) {
        // The coupon box stays open with its text, so the player can correct a mistyped code.
        LobbyPopup::SetAcceptPopup(TableMgr::LocalizeString(kNotFoundKey), HideMessage);
        return;
    }
    OnClicClose();
    // The crystal write saves the profile, the used-up code with it.
    lobby->SetCrystal(lobby->Crystal() + kCouponCrystal);
    LobbyPopup::SetAcceptPopup(platform::TextFormat::Format(TableMgr::LocalizeString(kGivenKey), kCouponCrystal),
                               HideMessage);
}

void CouponPopup::OnClicClose() {
    if (platform::UIInput* input = inputCoupon.Get()) {
        input->SetValue("");
    }
    if (LobbyMain* lobby = Lobby()) {
        lobby->popupMono.Remove(*this);
    }
    GetGameObject().SetActive(false);
}

void CouponPopup::Close(PopupStack&) {
    OnClicClose();
}

void CouponPopup::ReadFields(const platform::FieldReader& fields) {
    LobbyMono::ReadFields(fields);
    fields.Read("lobbyMain", lobbyMain);
    fields.Read("inputCoupon", inputCoupon);
}

}  // namespace game
