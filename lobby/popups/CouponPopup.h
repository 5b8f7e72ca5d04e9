#pragma once

#include "foundation/ui/LobbyMono.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIInput.h"

#include <string>
#include <string_view>

namespace game {

class LobbyMain;

// The coupon box: a code the profile still holds pays 20 crystals once and is used up.
class CouponPopup : public LobbyMono {
public:
    static constexpr int              kCouponCrystal = 20;
    static constexpr std::string_view kNotFoundKey = "cpNF";
    static constexpr std::string_view kGivenKey = "cpGV";

    platform::Ref<LobbyMain>          lobbyMain;
    platform::Ref<platform::UIInput>  inputCoupon;

    // Bound to the submit button.
    void                ClickCouponSubmit();
    // Bound to the input's change event: codes can be typed in any case.
    void                ClickCouponChange();
    // Bound to the close button.
    void                OnClicClose();
    // The back key.
    void                Close(PopupStack& popupMono) override;

    // A typed code as the profile keeps codes: without surrounding blanks, ASCII upper case.
    static std::string  NormalizeCode(std::string_view typed);

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    // Takes the code out of the profile's list; false when the list does not hold it.
    static bool         RedeemCode(const std::string& code);
    LobbyMain*          Lobby() const;
    std::string         TypedText() const;
};

}  // namespace game
