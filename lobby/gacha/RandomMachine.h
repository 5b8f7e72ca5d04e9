#pragma once

#include "foundation/ui/LobbyMono.h"
#include "foundation/ui/UILabelGroupControl.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Label.h"

#include <string>
#include <string_view>

namespace game {

class LobbyMain;

// The lobby's gacha: the player pays the lobby's GachaGold to open a box and gets a character
// skin drawn at random from every skin of the shop, shown on a turntable, with a mark when it is
// new; a new skin is unlocked in the item shop at once. The same result view presents a skin
// just bought in the item shop.
//
// Called by name: "ShowBox" and "ShowResult" (skin id) by the lobby, "ClickBox", "ClickReStart"
// and "ClickClose" by its buttons; the back key runs ClickClose.
class RandomMachine : public LobbyMono {
public:
    static constexpr std::string_view kCountKey = "RandomMachineCount";
    static constexpr std::string_view kBoxClip = "box";
    static constexpr std::string_view kFadeInClip = "IndemnificationFadeIn";
    static constexpr std::string_view kFadeOutClip = "IndemnificationFadeOut";
    static constexpr std::string_view kTitleKey = "shGC";
    static constexpr std::string_view kGachaKey = "deGC";
    static constexpr std::string_view kBackKey = "deEX";
    static constexpr float  kOpenSeconds = 0.4f;
    static constexpr float  kSettleSeconds = 0.2f;
    static constexpr float  kDrawFadeSpeed = 1.8f;
    static constexpr float  kPurchaseFadeSpeed = 4.0f;

    platform::Ref<LobbyMain>            lobbyMain;
    platform::Ref<platform::GameObject> goBox;
    platform::Ref<platform::GameObject> goResult;
    platform::Ref<platform::GameObject> goBoxButton;
    platform::Ref<platform::GameObject> goResultButton1;    // with the draw-again button
    platform::Ref<platform::GameObject> goResultButton2;    // back only
    platform::Ref<platform::GameObject> goAnniBox;
    platform::Ref<platform::GameObject> goNew;
    platform::Ref<platform::Animation>  animBox;
    platform::Ref<platform::Animation>  animFadeinout;
    platform::Ref<platform::Transform>  tfCharacter;
    std::string                         characterDefaultAnim;
    platform::Ref<UILabelGroupControl>  lbBoxGachaGold;
    platform::Ref<UILabelGroupControl>  lbResultGachaGold;
    platform::Ref<platform::Label>      titleLabel;
    platform::Ref<platform::Label>      gachaLabel_1;
    platform::Ref<platform::Label>      gachaLabel_2;
    platform::Ref<platform::Label>      backLobbyLabel_1;
    platform::Ref<platform::Label>      backLobbyLabel_2;
    platform::Ref<platform::Label>      backLobbyLabel_3;
    bool                                buttonEnable = true;
    platform::Ref<platform::GameObject> seletionCharacter;
    bool                                isOpenBox = false;

    void                ShowBox();
    // A skin the item shop has just sold: shown at once, without a draw.
    void                ShowResult(std::string_view skinId);
    void                ClickBox();
    void                ClickReStart();
    void                ClickClose();
    // The back key.
    void                Close(PopupStack& popupMono) override;

    // The skin a draw gives: every Character row of the shop in table order, owned or not.
    static std::string  DrawSkin();

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                OnEnable() override;
    bool                WantsUpdate() const override { return false; }

private:
    void                RegisterEntries();
    // Whether the lobby's gold covers a box; refused (logged) otherwise, whatever pressed the button.
    bool                CanPay() const;
    void                ShowPrice() const;
    void                DestroyShownSkin();
    platform::Routine   OpeningRoutine();
    platform::Routine   ResultRoutine(std::string skinId, float speed);
    platform::Routine   WaitForFade();
    void                SetResult(std::string_view skinId);
    void                PlaceSkin(std::string_view skinId);
};

}  // namespace game
