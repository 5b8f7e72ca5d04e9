/*
 * Offers a revival paid with gold, crystals or a video, and ends the run when the player declines.
 * The gold, crystal and free paths set isRevivalSelection, revive the player and close the popup;
 * Close reads that flag to decide whether the run goes on or the result is shown, so it must be
 * set before closing. A player short of goods is led to the cash shop and comes back to this popup
 * with refreshed totals. A separate rewarded video adds crystals without closing the popup.
 */
#include "stage/screens/RevivalSelection.h"

#include "combat/run/PlayerMgr.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/LobbyPopup.h"
#include "foundation/ui/PopupStack.h"
#include "foundation/ui/UILoading.h"
#include "foundation/ui/WidgetRefs.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/sdk/NetworkReachability.h"
#include "platform/text/TextFormat.h"
#include "services/ads/AdMobMediationManager.h"
#include "services/ads/AdvertisementMgr.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/native/HexolithNative.h"
#include "stage/EnemyMgr.h"
#include "stage/hud/IngameUIMgr.h"
#include "stage/session/IngameMgr.h"

#include <string>
#include <utility>

namespace game {

using widget_refs::SetText;

namespace {

void SetGroupText(const platform::Ref<UILabelGroupControl>& group, std::string text) {
    if (UILabelGroupControl* target = group.Get()) {
        target->SetText(std::move(text));
    }
}

int VideoCrystals() {
    return HexolithNative::Instance().revivalGameAdReward;
}

// Null when there is no HUD; the stack is a member of the HUD, so the pointer must not be kept
// beyond the call.
PopupStack* HudStack() {
    IngameUIMgr* hud = IngameUIMgr::Instance();
    return hud != nullptr ? &hud->popupMono : nullptr;
}

}  // namespace

void RevivalSelection::Awake() {
    RegisterEntries();
}

void RevivalSelection::RegisterEntries() {
    const std::pair<const char*, void (RevivalSelection::*)()> entries[] = {
        {"ClickFree", &RevivalSelection::ClickFree},
        {"ClickGold", &RevivalSelection::ClickGold},
        {"ClickCrystal", &RevivalSelection::ClickCrystal},
        {"ClickJump", &RevivalSelection::ClickJump},
        {"ClickShowRewardAds", &RevivalSelection::ClickShowRewardAds},
    };
    for (const auto& [name, entry] : entries) {
        RegisterMessage(name, [this, entry = entry] { (this->*entry)(); });
    }
}

void RevivalSelection::Start() {
    // The prices are set before FillTexts writes them, and Pay is given the same members, so the
    // label and the charge agree.
    crystal = kCrystalPrice;
    gold = kGoldPrice;
    if (platform::GameObject* shop = CashShop()) {
        shop->SetActive(false);
    }
    if (platform::Button* free = btFree.Get()) {
        free->SetIsEnabled(AdvertisementMgr::isAvailable());
    }
    FillTexts();
}

void RevivalSelection::FillTexts() const {
    SetGroupText(lbTitle, TableMgr::LocalizeString("6Ozg"));
    for (const platform::Ref<platform::Label>* health : {&lbGoldHealth, &lbCrystalHealth, &lbFreelHealth}) {
        SetText(*health, TableMgr::LocalizeString("twHJ"));
    }
    for (const platform::Ref<platform::Label>* invincible :
         {&lbGoldInvincibleCount, &lbCrystalInvincibleCount, &lbFreelInvincibleCount}) {
        SetText(*invincible, TableMgr::LocalizeString("h4rS"));
    }
    for (const platform::Ref<platform::Label>* armoured : {&lbCrystalArmoredCount, &lbFreelArmoredCount}) {
        SetText(*armoured, TableMgr::LocalizeString("coE3"));
    }
    SetText(lbJump, TableMgr::LocalizeString("BT5n"));
    SetText(lbCrystalValue, std::to_string(crystal));
    SetText(lbGoldValue, std::to_string(gold));
    SetText(lbADReward, "+" + platform::TextFormat::Format("{0:#,###}", VideoCrystals()));
}

void RevivalSelection::ShowRevivalSelection() {
    ShowTotals();
    // Cleared when the popup is opened, so a flag left from an earlier revival can't make Close
    // skip the result.
    isRevivalSelection = false;
}

void RevivalSelection::ShowTotals() const {
    SetGroupText(lbCrystal, std::to_string(GameDataMgr::playerData.crystal));
    SetGroupText(lbGold, std::to_string(GameDataMgr::playerData.gold));
}

bool RevivalSelection::IsShown() const {
    return GetGameObject().ActiveSelf();
}

// ---- paying for a revival ----

void RevivalSelection::ClickGold() {
    Pay(GoodsType::Gold, gold, RevivalType::Gold);
}

void RevivalSelection::ClickCrystal() {
    Pay(GoodsType::Crystal, crystal, RevivalType::Crystal);
}

void RevivalSelection::Pay(GoodsType type, int price, RevivalType revival) {
    int& purse = type == GoodsType::Gold ? GameDataMgr::playerData.gold : GameDataMgr::playerData.crystal;
    // A balance equal to the price is enough and leaves 0; a smaller one is left untouched and the
    // popup stays open behind the offer.
    if (purse < price) {
        OfferCashShop(type);
        return;
    }
    // Must be true before CloseOnHudStack, or Close would go on to end the run that was just paid
    // for.
    isRevivalSelection = true;
    purse -= price;
    Revive(revival);
    CloseOnHudStack();
}

void RevivalSelection::ClickFree() {
    // Set before the video is requested, since the answer leads to ADResult, which closes the
    // popup without touching the flag.
    isRevivalSelection = true;
    EnemyMgr::EnemyDebuffClearAll();
    const platform::Ref<RevivalSelection> self(this);
    AdvertisementMgr::ShowAD([self](bool) {
        if (self) {
            self->ADResult();
        }
    });
}

void RevivalSelection::ADResult() {
    // An answer after the popup was closed another way finds the run ended already.
    if (!IsShown()) {
        return;
    }
    Revive(RevivalType::Video);
    CloseOnHudStack();
}

void RevivalSelection::Revive(RevivalType revival) {
    PlayerMgr* players = PlayerMgr::_instance.Get();
    PlayerCharacter* player = players != nullptr ? players->playerCharacter.Get() : nullptr;
    if (player == nullptr) {
        platform::Log::Error("RevivalSelection: there is no player to revive");
        return;
    }
    // The kind of revival is passed as a number, so the values of RevivalType are a contract with
    // RevivalProcess.
    player->RevivalProcess(static_cast<int>(revival));
}

// ---- leaving the popup ----

void RevivalSelection::ClickJump() {
    // Declining clears the flag, which sends Close on to the result screen.
    isRevivalSelection = false;
    CloseOnHudStack();
}

void RevivalSelection::CloseOnHudStack() {
    if (PopupStack* stack = HudStack()) {
        Close(*stack);
        return;
    }
    // Without a HUD an empty local stack stands in, so Close runs the same steps and merely has no
    // entry to remove.
    PopupStack alone;
    Close(alone);
}

void RevivalSelection::Close(PopupStack& popupMono) {
    // A second close finds the object inactive and stops here, so the result isn't asked for
    // twice.
    if (!IsShown()) {
        return;
    }
    GetGameObject().SetActive(false);
    // Done before the flag is tested, so the entry leaves the stack on both paths, revived and
    // declined.
    popupMono.Remove(*this);
    if (isRevivalSelection) {
        return;
    }
    LobbyMono::Close(popupMono);
    if (IngameMgr* session = IngameMgr::_instance.Get()) {
        session->ShowResult();
    }
}

// ---- the cash shop ----

void RevivalSelection::OfferCashShop(GoodsType page) {
    const platform::Ref<RevivalSelection> self(this);
    LobbyPopup::SetChoosePopup(
        TableMgr::LocalizeString(kShortOfGoodsKey),
        [self, page] {
            // The question is hidden even if this popup no longer exists; only opening the shop
            // depends on it.
            LobbyPopup::Hide();
            if (self) {
                self->OpenCashShop(page);
            }
        },
        [] { LobbyPopup::Hide(); });
}

platform::GameObject* RevivalSelection::CashShop() const {
    // A shop assigned in the scene wins over the HUD's; null means that neither exists, which
    // callers must handle.
    if (cashShop) {
        return cashShop.Get();
    }
    const IngameUIMgr* hud = IngameUIMgr::Instance();
    return hud != nullptr ? hud->cashShop.Get() : nullptr;
}

void RevivalSelection::OpenCashShop(GoodsType page) {
    platform::GameObject* shop = CashShop();
    if (shop == nullptr) {
        platform::Log::Info("RevivalSelection: this scene has no cash shop");
        return;
    }
    // Activated before the message is sent, so the shop is already active when it receives its
    // page.
    shop->SetActive(true);
    // Closing the shop brings the player back here with the new totals.
    const platform::Ref<RevivalSelection> self(this);
    shop->SendMessage("SetShop", CashShopPage{page, [self] {
                                                  if (self) {
                                                      self->ClickCashShopClocse();
                                                  }
                                              }});
    AdMobMediationManager::Instance().ShowBanner();
    // Only a shop with a LobbyMono goes on the stack; ClickCashShopClocse makes the same test
    // before removing it.
    if (LobbyMono* panel = shop->GetComponent<LobbyMono>(); panel != nullptr) {
        if (PopupStack* stack = HudStack()) {
            stack->Push(*panel);
        }
    }
}

void RevivalSelection::ClickCashShopClocse() {
    // The shop's own entry comes off, wherever it sits; the popup under it stays.
    if (platform::GameObject* shop = CashShop()) {
        const LobbyMono* panel = shop->GetComponent<LobbyMono>();
        if (PopupStack* stack = HudStack(); stack != nullptr && panel != nullptr) {
            stack->Remove(*panel);
        }
        shop->SetActive(false);
    }
    // Purchases may have changed both balances, so they are read from the profile again.
    ShowTotals();
}

// ---- a video for crystals ----

void RevivalSelection::ClickShowRewardAds() {
    if (!platform::NetworkReachability::Current().IsReachable()) {
        LobbyPopup::SetAcceptPopup(TableMgr::LocalizeString(kNoNetworkKey), [] { LobbyPopup::Hide(); });
        return;
    }
    AdMobMediationManager& ads = AdMobMediationManager::Instance();
    if (!ads.CheckLoadReward()) {
        LobbyPopup::SetAcceptPopup(TableMgr::LocalizeString(kNoVideoKey), [] {
            LobbyPopup::Hide();
            // Requests a video for the next try; the button isn't disabled here, so the player can
            // click again.
            AdMobMediationManager::Instance().LoadRewarded();
        });
        return;
    }
    // Both ways out of OnAdCallback hide this again: RewardRoutine after its wait, the direct path
    // at once.
    UILoading::Show();
    const platform::Ref<RevivalSelection> self(this);
    ads.ShowRewardBasedVideo(
        [self](AdsResult result, const std::string&) {
            if (self) {
                self->OnAdCallback(result);
            }
        },
        [] {});
}

void RevivalSelection::OnAdCallback(AdsResult result) {
    const bool success = result == AdsResult::Rewarded;
    // The wait in RewardRoutine runs as a coroutine of this popup, so it is used only while the
    // popup is active; otherwise the reward is paid directly, without a message.
    if (IsActiveAndEnabled()) {
        StartCoroutine(RewardRoutine(success));
        return;
    }
    // The popup went while the video played (the back key): the reward is kept all the same.
    UILoading::Hide();
    if (success) {
        GameDataMgr::AddReward(GoodsType::Crystal, VideoCrystals());
    }
}

platform::Routine RevivalSelection::RewardRoutine(bool success) {
    co_await AdMobMediationManager::RewardSettleWait();
    // Hidden before success is tested, so a failed video doesn't leave the loading cover up.
    UILoading::Hide();
    if (success) {
        GrantVideoCrystals();
    }
}

void RevivalSelection::GrantVideoCrystals() {
    const int amount = VideoCrystals();
    // The profile takes the crystals before the store is flushed, in one call.
    GameDataMgr::AddReward(GoodsType::Crystal, amount);
    // Read from the profile after the reward is added, so the label shows the new total; the
    // message below shows just the amount earned.
    SetGroupText(lbCrystal, platform::TextFormat::Format("{0:#,###}", GameDataMgr::playerData.crystal));
    LobbyPopup::SetAcceptPopup(platform::TextFormat::Format("{0:#,###}", amount), [] { LobbyPopup::Hide(); }, kRewardIcon);
    AnalyticsEvents::RevivalAdReward(amount);
}

void RevivalSelection::ReadFields(const platform::FieldReader& fields) {
    // The base class reads its own fields here; without this call they would stay unread.
    LobbyMono::ReadFields(fields);
    fields.Read("cashShop", cashShop);
    fields.Read("btFree", btFree);
    fields.Read("lbTitle", lbTitle);
    fields.Read("lbCrystal", lbCrystal);
    fields.Read("lbGold", lbGold);
    fields.Read("lbCount", lbCount);
    fields.Read("lbGoldHealth", lbGoldHealth);
    fields.Read("lbCrystalHealth", lbCrystalHealth);
    fields.Read("lbFreelHealth", lbFreelHealth);
    fields.Read("lbGoldInvincibleCount", lbGoldInvincibleCount);
    fields.Read("lbCrystalInvincibleCount", lbCrystalInvincibleCount);
    fields.Read("lbFreelInvincibleCount", lbFreelInvincibleCount);
    fields.Read("lbCrystalArmoredCount", lbCrystalArmoredCount);
    fields.Read("lbFreelArmoredCount", lbFreelArmoredCount);
    fields.Read("lbCrystalValue", lbCrystalValue);
    fields.Read("lbGoldValue", lbGoldValue);
    fields.Read("lbJump", lbJump);
    fields.Read("lbADReward", lbADReward);
}

}  // namespace game
