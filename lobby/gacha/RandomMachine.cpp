/*
 * Sells random skins from a box and reveals them; ShowResult reveals a given skin through the same
 * ending, without box or payment. Both paths are coroutines that meet in ResultRoutine, where an
 * empty skin id means a draw. buttonEnable is the lock they share: it goes off when a reveal
 * starts and on again once the result has settled, and box, restart and close presses are refused
 * in between. isOpenBox records a finished draw and decides whether closing shows an interstitial.
 */
#include "lobby/gacha/RandomMachine.h"

#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/WidgetRefs.h"
#include "lobby/ItemShop.h"
#include "lobby/LobbyMain.h"
#include "lobby/ShopModelLook.h"
#include "platform/anim/Animator.h"
#include "platform/assets/FieldReader.h"
#include "platform/audio/UISoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/storage/Prefs.h"
#include "services/ads/AdMobMediationManager.h"
#include "services/analytics/AnalyticsEvents.h"

#include <vector>

namespace game {
namespace {

using widget_refs::SetActive;
using widget_refs::SetText;

void PlaySound(std::string_view name) {
    if (const auto clip = ResourceMgr::GetSound(name)) {
        platform::UISoundPlayer::Play(clip);
    }
}

}  // namespace

void RandomMachine::Awake() {
    // The lobby is made before its panels.
    lobbyMain = LobbyMain::instance;
    SetActive(goNew, false);
    RegisterEntries();
}

void RandomMachine::RegisterEntries() {
    RegisterMessage("ShowBox", [this] { ShowBox(); });
    RegisterMessage("ShowResult", [this](const platform::MessageArg& arg) {
        if (const std::string* skinId = std::any_cast<std::string>(&arg)) {
            ShowResult(*skinId);
        } else {
            platform::Log::Error("RandomMachine: ShowResult needs a skin id");
        }
    });
    RegisterMessage("ClickBox", [this] { ClickBox(); });
    RegisterMessage("ClickReStart", [this] { ClickReStart(); });
    RegisterMessage("ClickClose", [this] { ClickClose(); });
}

void RandomMachine::OnEnable() {
    // Forgets the draws of the last visit, so closing without opening a box shows no interstitial.
    isOpenBox = false;
    SetText(titleLabel, TableMgr::LocalizeString(kTitleKey));
    for (const platform::Ref<platform::Label>* label : {&gachaLabel_1, &gachaLabel_2}) {
        SetText(*label, TableMgr::LocalizeString(kGachaKey));
    }
    for (const platform::Ref<platform::Label>* label : {&backLobbyLabel_1, &backLobbyLabel_2, &backLobbyLabel_3}) {
        SetText(*label, TableMgr::LocalizeString(kBackKey));
    }
}

void RandomMachine::ShowPrice() const {
    const LobbyMain* lobby = lobbyMain.Get();
    // Without a lobby there is no price to ask for, and the labels show 0.
    const std::string price = std::to_string(lobby != nullptr ? lobby->GachaGold : 0);
    for (const platform::Ref<UILabelGroupControl>* label : {&lbBoxGachaGold, &lbResultGachaGold}) {
        if (UILabelGroupControl* group = label->Get()) {
            group->SetText(price);
        }
    }
}

void RandomMachine::Close(PopupStack&) {
    ClickClose();
}

// ---- the box ----

void RandomMachine::ShowBox() {
    ShowPrice();
    SetActive(goResultButton1, true);
    SetActive(goResultButton2, false);
    DestroyShownSkin();
    buttonEnable = true;
    SetActive(goResult, false);
    SetActive(goBox, true);
    SetActive(goBoxButton, true);
}

bool RandomMachine::CanPay() const {
    const LobbyMain* lobby = lobbyMain.Get();
    // Holding exactly the price is enough. A missing lobby counts as unable to pay, which is why
    // ClickBox may dereference lobbyMain straight after this test.
    if (lobby == nullptr || lobby->Gold() < lobby->GachaGold) {
        platform::Log::Info("RandomMachine: not enough gold for a box; nothing is drawn");
        return false;
    }
    return true;
}

void RandomMachine::ClickBox() {
    if (!buttonEnable || !CanPay()) {
        return;
    }
    LobbyMain& lobby = *lobbyMain;
    const int price = lobby.GachaGold;
    lobby.SetGold(lobby.Gold() - price);
    const bool canDrawAgain = lobby.Gold() >= price;
    // Chosen now for the result view that follows. At a price of 100, a player with 250 gold has
    // 150 left and gets goResultButton1; one with 150 has 50 left and gets goResultButton2.
    SetActive(goResultButton1, canDrawAgain);
    SetActive(goResultButton2, !canDrawAgain);
    SetActive(goBoxButton, false);
    SetActive(goAnniBox, false);
    // Locked before the coroutine starts, so a second press cannot pay again while the box opens.
    buttonEnable = false;
    StartCoroutine(OpeningRoutine());
    platform::Prefs& store = platform::Prefs::Shared();
    // A missing key counts as 0, so the first box stores 1.
    store.SetInt(kCountKey, store.GetInt(kCountKey, 0) + 1);
    store.Save();
    AnalyticsEvents::GachaPlay(price);
}

void RandomMachine::ClickReStart() {
    // Refused as a whole, so the result view stays with its way back.
    if (!buttonEnable || !CanPay()) {
        return;
    }
    // ShowBox clears the last skin and brings the box back; ClickBox then tests and charges as for
    // a first press. Nothing is spent in between, so the tests passed above still hold.
    ShowBox();
    ClickBox();
}

void RandomMachine::ClickClose() {
    if (!buttonEnable) {
        return;
    }
    SetActive(goBox, false);
    SetActive(goResult, false);
    if (LobbyMain* lobby = lobbyMain.Get()) {
        lobby->ClickRandomMachineClose();
    } else {
        GetGameObject().SetActive(false);
    }
    if (isOpenBox) {
        AdMobMediationManager::Instance().ShowInterstitial();
    }
}

platform::Routine RandomMachine::OpeningRoutine() {
    PlaySound("UI_BoxOpen");
    if (platform::Animation* box = animBox.Get()) {
        box->Play(kBoxClip);
    }
    co_await platform::WaitForSeconds{kOpenSeconds};
    // The empty id makes SetResult draw a skin and ResultRoutine mark a box as opened.
    co_await ResultRoutine({}, kDrawFadeSpeed);
}

// ---- the result ----

void RandomMachine::ShowResult(std::string_view skinId) {
    ShowPrice();
    SetActive(goResultButton1, false);
    SetActive(goResultButton2, true);
    DestroyShownSkin();
    SetActive(goResult, false);
    SetActive(goBox, false);
    // Keeps the player from closing until ResultRoutine has finished the reveal.
    buttonEnable = false;
    StartCoroutine(ResultRoutine(std::string(skinId), kPurchaseFadeSpeed));
}

// Plays the fade in, swaps the box for the result, fades out and then releases the buttons. The id
// is taken by value because the routine lives on after its caller returns; a view could dangle
// after the first co_await.
platform::Routine RandomMachine::ResultRoutine(std::string skinId, float speed) {
    platform::Animation* fade = animFadeinout.Get();
    if (fade != nullptr) {
        if (platform::AnimationState* fadeIn = fade->GetState(kFadeInClip)) {
            fadeIn->speed = speed;
        }
        fade->Play(kFadeInClip);
    }
    co_await WaitForFade();
    if (platform::GameObject* box = goBox.Get()) {
        // Back to full size for the next ShowBox, which switches the box on without touching its
        // scale.
        box->GetTransform().SetLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
        box->SetActive(false);
    }
    SetActive(goResult, true);
    SetResult(skinId);
    PlaySound("UI_fanfare");
    // Looked up again instead of reusing fade, since the animation may have been destroyed during
    // the wait.
    if (platform::Animation* fadeOut = animFadeinout.Get()) {
        fadeOut->Play(kFadeOutClip);
    }
    co_await WaitForFade();
    const bool wasDraw = skinId.empty();
    co_await platform::WaitForSeconds{kSettleSeconds};
    buttonEnable = true;
    // Only an opened box earns the closing interstitial, never a skin the player just paid for.
    if (wasDraw) {
        isOpenBox = true;
    }
}

platform::Routine RandomMachine::WaitForFade() {
    // The condition owns a copy of the Ref and tests it each time, so a missing or destroyed
    // animation ends the wait instead of blocking the reveal.
    const platform::Ref<platform::Animation> fade = animFadeinout;
    // Named, not a temporary: GCC 12 destroys a temporary awaited operand twice.
    const platform::WaitWhile playing{[fade] { return fade && fade->IsPlaying(); }};
    co_await playing;
}

// Picks from the whole list without asking what the player owns, so a skin can come up again.
std::string RandomMachine::DrawSkin() {
    const std::vector<std::string>& skins = TableMgr::GetShopBuyInfos(BuyType::Character);
    if (skins.empty()) {
        return {};
    }
    // Relies on Range leaving out its upper bound: with three skins the index must be 0, 1 or 2,
    // as 3 would lie past the end.
    return skins[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(skins.size())))];
}

void RandomMachine::SetResult(std::string_view skinId) {
    SetActive(goNew, false);
    const std::string shown = skinId.empty() ? DrawSkin() : std::string(skinId);
    if (platform::Transform* mount = tfCharacter.Get()) {
        // Gives each reveal the same facing, whatever rotation the mount had before.
        mount->SetLocalEulerAngles(platform::Vector3(0.0f, 180.0f, 0.0f));
    }
    PlaceSkin(shown);
    ItemShop* shop = lobbyMain ? lobbyMain->itemShop.Get() : nullptr;
    // goNew was switched off above and comes on only when UnlockCharacter returns true.
    if (shop != nullptr && shop->UnlockCharacter(shown)) {
        SetActive(goNew, true);
    }
}

void RandomMachine::PlaceSkin(std::string_view skinId) {
    platform::Transform* mount = tfCharacter.Get();
    if (mount == nullptr) {
        return;
    }
    platform::GameObject* placed =
        ShopModelLook::Place(ResourceMgr::GetCharacterSkin(skinId), *mount, ShopModelLook::Fitting::Character, skinId);
    if (placed == nullptr) {
        return;
    }
    // Remembered so that DestroyShownSkin can remove this skin before the next reveal.
    seletionCharacter = platform::Ref<platform::GameObject>(placed);
    // An empty characterDefaultAnim leaves the skin's own controller in place.
    if (platform::Animator* animator = placed->GetComponentInChildren<platform::Animator>(true);
        animator != nullptr && !characterDefaultAnim.empty()) {
        animator->SetController(characterDefaultAnim);
    }
    // Shown as unlocked right away, although SetResult calls UnlockCharacter only after the skin
    // is placed.
    ShopModelLook::SetLocked(ShopModelLook::ApplyShader(*placed, false), false);
}

// With nothing shown this only clears the reference, so ShowBox and ShowResult call it without
// checking.
void RandomMachine::DestroyShownSkin() {
    if (platform::GameObject* shown = seletionCharacter.Get()) {
        platform::Object::Destroy(shown);
    }
    seletionCharacter.Reset();
}

void RandomMachine::ReadFields(const platform::FieldReader& fields) {
    // lobbyMain and seletionCharacter are not among the fields: Awake sets the first, PlaceSkin
    // the second.
    LobbyMono::ReadFields(fields);
    fields.Read("goBox", goBox);
    fields.Read("goResult", goResult);
    fields.Read("goBoxButton", goBoxButton);
    fields.Read("goResultButton1", goResultButton1);
    fields.Read("goResultButton2", goResultButton2);
    fields.Read("goAnniBox", goAnniBox);
    fields.Read("goNew", goNew);
    fields.Read("animBox", animBox);
    fields.Read("animFadeinout", animFadeinout);
    fields.Read("tfCharacter", tfCharacter);
    fields.Read("characterDefaultAnim", characterDefaultAnim);
    fields.Read("lbBoxGachaGold", lbBoxGachaGold);
    fields.Read("lbResultGachaGold", lbResultGachaGold);
    fields.Read("titleLabel", titleLabel);
    fields.Read("gachaLabel_1", gachaLabel_1);
    fields.Read("gachaLabel_2", gachaLabel_2);
    fields.Read("backLobbyLabel_1", backLobbyLabel_1);
    fields.Read("backLobbyLabel_2", backLobbyLabel_2);
    fields.Read("backLobbyLabel_3", backLobbyLabel_3);
}

}  // namespace game
