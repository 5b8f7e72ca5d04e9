/*
 * Builds the two currency pages from the cash table, shows one at a time and carries a purchase
 * from the row press to its outcome. A press records the pack in selectionInfo and its row in
 * selectionItem; ClickBuyAccept then settles a gold pack at once against the profile or starts a
 * store purchase that answers through callbacks. Those callbacks hold a Ref to the popup and test
 * it, since the popup may be gone by then. The opener's close action waits in callBack from
 * SetShop until ClickClose takes it out and runs it.
 */
#include "lobby/cashshop/CashShop.h"

#include "foundation/profile/GameDataMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/LobbyPopup.h"
#include "foundation/ui/UILoading.h"
#include "foundation/ui/WidgetRefs.h"
#include "lobby/LobbyMain.h"
#include "lobby/ShopModelLook.h"
#include "lobby/cashshop/CashItem.h"
#include "platform/assets/FieldReader.h"
#include "platform/audio/UISoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/net/HttpEndpoint.h"
#include "platform/sdk/GameService.h"
#include "platform/sdk/NetworkReachability.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/storage/Settings.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/Table.h"
#include "services/ads/AdMobMediationManager.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/store/InAppManager.h"

#include <charconv>

namespace game {
namespace {

using widget_refs::SetActive;

void PlaySound(std::string_view name) {
    if (const auto clip = ResourceMgr::GetSound(name)) {
        platform::UISoundPlayer::Play(clip);
    }
}

void Reposition(const platform::Ref<platform::Transform>& page) {
    if (const platform::Transform* node = page.Get()) {
        if (platform::Table* table = node->GetGameObject().GetComponent<platform::Table>()) {
            table->Reposition();
        }
    }
}

}  // namespace

// ---- creation ----

void CashShop::Awake() {
    // The lobby is made before its panels; the game scene has none.
    lobbyMian = LobbyMain::instance;
    // The pages below are built from the tables, so these have to be loaded first.
    if (!TableMgr::isLoad()) {
        TableMgr::LoadingTable();
    }
    MakePage(GoodsType::Gold, tfGoldList);
    MakePage(GoodsType::Crystal, tfCrystalList);
    RegisterEntries();
}

void CashShop::RegisterEntries() {
    RegisterMessage("SetShop", [this](const platform::MessageArg& arg) {
        // any_cast matches the exact type, so the sender must pass a GoodsType or a Page itself.
        // An int, or a pair holding a bare lambda instead of a std::function, ends in the error
        // branch.
        if (const GoodsType* type = std::any_cast<GoodsType>(&arg)) {
            SetShop(*type, nullptr);
        } else if (const Page* page = std::any_cast<Page>(&arg)) {
            SetShop(page->first, page->second);
        } else {
            platform::Log::Error("CashShop: SetShop needs a GoodsType or a page with its close action");
        }
    });
    RegisterMessage("ClickClose", [this] { ClickClose(); });
    RegisterMessage("ClickBuyCancel", [this] { ClickBuyCancel(); });
    RegisterMessage("OnClickPurchaseInfoButton", [this] { OnClickPurchaseInfoButton(); });
}

void CashShop::MakePage(GoodsType type, const platform::Ref<platform::Transform>& page) {
    platform::Transform* node = page.Get();
    if (node == nullptr) {
        platform::Log::Error("CashShop: a page of the popup is missing");
        return;
    }
    for (const std::string& id : TableMgr::GetCashInfos(type)) {
        MakeRow(type, id, *node);
    }
    // Laid out once, after the last row is placed, so that the table counts them all.
    Reposition(page);
}

void CashShop::MakeRow(GoodsType type, const std::string& id, platform::Transform& page) {
    const CashInfo* info = TableMgr::GetCashInfo(type, id);
    platform::GameObject* object =
        info != nullptr ? ShopModelLook::Place(baseItem, page, ShopModelLook::Fitting::Character, "a cash shop row") : nullptr;
    CashItem* row = object != nullptr ? object->GetComponent<CashItem>() : nullptr;
    // A pack that yields no row is logged and passed over; MakePage goes on with the next id.
    if (row == nullptr) {
        platform::Log::Errorf("CashShop: no row for pack '{}'", id);
        return;
    }
    object->SetName(id);
    row->SetItem(type, id, info->iconName, std::to_string(info->value), std::to_string(info->buyValue));
    object->AddComponent<platform::DragScrollView>().scrollView = scrollView;
    platform::Button* button = row->button.Get();
    if (button == nullptr) {
        platform::Log::Errorf("CashShop: the row of '{}' has no button", id);
        return;
    }
    // The handler outlives this call, so it captures Refs and tests both when pressed. Capturing
    // the raw row or this would leave it dangling once either is destroyed.
    const platform::Ref<CashShop> self(this);
    const platform::Ref<CashItem> pressed(*row);
    button->onClick.Add([self, pressed, type] {
        if (!self || !pressed) {
            return;
        }
        if (type == GoodsType::Crystal) {
            self->ClickCrystalItem(*pressed);
        } else {
            self->ClickGoldItem(*pressed);
        }
    });
}

void CashShop::OnEnable() {
    // Decided at each enabling, so a language changed while the popup was closed is picked up the
    // next time it opens.
    SetActive(purchaseInfoObj, TableMgr::CurrentLocalize() == kKoreanLanguage);
}

// ---- pages ----

void CashShop::SetShop(GoodsType type, std::function<void()> action) {
    // Replaces any earlier action, so only the latest opener is called back; nullptr means nobody
    // is.
    callBack = std::move(action);
    const bool crystal = type == GoodsType::Crystal;
    // Both pages go off before the chosen one comes on, so a page that was already showing is
    // switched off and on again too.
    ShowPages(false, false);
    if (UILabelGroupControl* title = lbTitle.Get()) {
        title->SetText(std::string(crystal ? kCrystalTitle : kGoldTitle));
    }
    // Leaves exactly one page on: Crystal gives ShowPages(false, true), and any other type gives
    // ShowPages(true, false).
    ShowPages(!crystal, crystal);
    Restore();
}

void CashShop::ShowPages(bool gold, bool crystal) const {
    if (platform::Transform* page = tfGoldList.Get()) {
        page->GetGameObject().SetActive(gold);
    }
    if (platform::Transform* page = tfCrystalList.Get()) {
        page->GetGameObject().SetActive(crystal);
    }
}

void CashShop::Restore() {
    const platform::Ref<CashShop> self(this);
    // Runs on the purchase manager, so a page closed meanwhile still hears of what it granted.
    InAppManager& manager = InAppManager::Instance();
    manager.StartCoroutine(manager.CheckOwnedProducts([self](std::int32_t total) {
        if (self) {
            self->CashRestoreResult(total);
        } else {
            // CashRestoreResult would hide the loading screen, but it cannot run without the
            // popup, so it is hidden here.
            UILoading::Hide();
        }
    }));
}

// ---- buying ----

void CashShop::ClickGoldItem(CashItem& row) {
    const CashInfo* info = TableMgr::GetCashInfo(GoodsType::Gold, row.ID);
    // A pack missing from the table ends the press before the selection or the button is touched.
    if (info == nullptr) {
        return;
    }
    // Copies the pack's numbers, so BuyGoldPack works from the selection and needs neither the row
    // nor the table.
    selectionInfo = SelectionInfo{GoodsType::Gold, row.ID, info->value, info->buyValue};
    selectionItem = platform::Ref<CashItem>(row);
    row.SetButtonEnabled(false);
    ClickBuyAccept();
}

void CashShop::ClickCrystalItem(CashItem& row) {
    // Tested before anything is recorded, so a press without a network leaves the earlier
    // selection and the row's button as they were.
    if (!platform::NetworkReachability::Current().IsReachable()) {
        Notice(TableMgr::LocalizeString(kNoNetworkKey));
        return;
    }
    const CashInfo* info = TableMgr::GetCashInfo(GoodsType::Crystal, row.ID);
    // BuyCrystalPack and CashBuyResult use only the id of this selection, so a pack missing from
    // the table goes on with value 0 instead of stopping here as a gold pack does.
    selectionInfo = SelectionInfo{GoodsType::Crystal, row.ID, info != nullptr ? info->value : 0, -1};
    selectionItem = platform::Ref<CashItem>(row);
    row.SetButtonEnabled(false);
    ClickBuyAccept();
}

void CashShop::ClickBuyAccept() {
    LobbyPopup::Hide();
    if (selectionInfo.type == GoodsType::Crystal) {
        BuyCrystalPack();
    } else {
        BuyGoldPack();
    }
    // Both branches come back here, a refused gold pack included, so the button that the press
    // handler switched off works again on each path. The Ref is tested because the row may no
    // longer exist.
    if (const CashItem* row = selectionItem.Get()) {
        row->SetButtonEnabled(true);
    }
}

void CashShop::ClickBuyCancel() {
    if (const CashItem* row = selectionItem.Get()) {
        row->SetButtonEnabled(true);
    }
    LobbyPopup::Hide();
}

void CashShop::BuyCrystalPack() {
    // Goes up before StartPurchase, because CashBuyResult, FailPurchase and CancelPurchase begin
    // by hiding it; an answer given during the call would otherwise be followed by a loading
    // screen that stays.
    UILoading::Show();
    const platform::Ref<CashShop> self(this);
    InAppManager::Instance().StartPurchase(
        selectionInfo.id,
        [self](bool isBought, const std::string& message) {
            if (self) self->CashBuyResult(isBought, message);
        },
        [self] {
            if (self) self->FailPurchase();
        },
        [self] {
            if (self) self->CancelPurchase();
        });
}

void CashShop::BuyGoldPack() {
    PlayerData& profile = GameDataMgr::playerData;
    const int price = selectionInfo.buyValue;
    // A negative price would pass the balance test below and then add crystals when subtracted: at
    // -1 the player would gain one crystal along with the gold.
    if (price < 0) {
        platform::Log::Errorf("CashShop: gold pack '{}' has a negative price; it is not sold", selectionInfo.id);
        return;
    }
    // Holding exactly the price is enough: 100 crystals buy a pack of 100 and leave 0, while 99
    // bring up the offer instead.
    if (profile.crystal < price) {
        OfferCrystalPage();
        return;
    }
    // Both balances change before the one save, so the profile is never saved with the crystals
    // taken and the gold still missing.
    profile.crystal -= price;
    profile.gold += selectionInfo.value;
    GameDataMgr::SaveProfile();
    PlaySound("Ingame_gold_get");
    Notice(TableMgr::LocalizeString(kBoughtKey));
    AnalyticsEvents::ChargeShopGold(selectionInfo.value, price);
}

void CashShop::OfferCrystalPage() {
    const platform::Ref<CashShop> self(this);
    LobbyPopup::SetChoosePopup(
        TableMgr::LocalizeString(kNotEnoughKey),
        [self] {
            if (!self) {
                return;
            }
            if (!self->isGaudeCashShop) {
                self->isGaudeCashShop = true;
                return;
            }
            LobbyPopup::Hide();
            self->OpenCrystalPage();
            self->isGaudeCashShop = false;
        },
        [self] {
            // The box closes even when the popup is gone; only the flag needs the popup.
            LobbyPopup::Hide();
            if (self) {
                self->isGaudeCashShop = false;
            }
        });
}

void CashShop::OpenCrystalPage() {
    // With a lobby, the lobby's own route opens the page; only without one does the popup switch
    // pages by itself.
    if (LobbyMain* lobby = lobbyMian.Get()) {
        lobby->ClickCashCrystal();
        return;
    }
    // Keeps the action of whoever opened the popup, so closing it still reaches them.
    SetShop(GoodsType::Crystal, std::exchange(callBack, nullptr));
}

// ---- the purchase manager's answers ----

void CashShop::CashBuyResult(bool isBought, const std::string& message) {
    UILoading::Hide();
    if (!isBought) {
        // An empty message stands for a cancelled purchase and any text for a failed one. The text
        // only picks the notice and is not shown.
        Notice(TableMgr::LocalizeString(message.empty() ? kCancelledKey : kFailedKey));
        return;
    }
    PlaySound("Ingame_jewel_get");
    Notice(TableMgr::LocalizeString(kBoughtKey));
    SaveToCloudWhenSignedIn();
    // A purchase runs only once the store has priced every pack.
    const auto price = CashItem::PriceInfo::priceInfos.find(selectionInfo.id);
    // A pack without a price entry is still announced and saved; only its analytics event is left
    // out.
    if (price != CashItem::PriceInfo::priceInfos.end()) {
        AnalyticsEvents::ChargeShopDia(selectionInfo.id, PriceAmount(price->second.strPrice), price->second.strCurrencyCode);
    }
}

void CashShop::FailPurchase() {
    UILoading::Hide();
    Notice(TableMgr::LocalizeString(kFailedKey));
}

void CashShop::CancelPurchase() {
    UILoading::Hide();
    Notice(TableMgr::LocalizeString(kCancelledKey));
}

void CashShop::CashRestoreResult(std::int32_t total) {
    UILoading::Hide();
    PlaySound("Ingame_jewel_get");
    Notice(platform::TextFormat::Format(TableMgr::LocalizeString(kRestoredKey), total));
    SaveToCloudWhenSignedIn();
}

void CashShop::Notice(std::string_view text) {
    // The action captures nothing, so the box can still be dismissed after this popup has been
    // destroyed.
    LobbyPopup::SetAcceptPopup(text, [] { LobbyPopup::Hide(); });
}

void CashShop::SaveToCloudWhenSignedIn() {
    if (platform::GameService::Current().IsSignedIn()) {
        GameDataMgr::CloudeSaveGame(nullptr);
    }
}

// Collects the digits, dropping currency marks and spaces, and puts back at most one decimal
// point. For "1.200,00" the digits become "120000", the last separator is remembered at position 4
// with two digits after it, and the text parsed is "1200.00".
float CashShop::PriceAmount(std::string_view priceText) {
    // The last separator marks the decimals when one or two digits follow it ("4,99", "0.99");
    // every other separator groups thousands ("1,200", "1.200,00").
    std::string digits;
    std::size_t digitsAfterSeparator = 0;
    std::size_t lastSeparator = std::string::npos;
    for (const char c : priceText) {
        if (c >= '0' && c <= '9') {
            digits += c;
            ++digitsAfterSeparator;
        } else if ((c == '.' || c == ',') && !digits.empty()) {
            // Counted in digits kept so far, not in characters of priceText, because the point is
            // later inserted into digits. A separator before the first digit is ignored, so the
            // dot in "Rs. 50" does not count.
            lastSeparator = digits.size();
            digitsAfterSeparator = 0;
        }
    }
    if (lastSeparator != std::string::npos && digitsAfterSeparator >= 1 && digitsAfterSeparator <= 2) {
        digits.insert(lastSeparator, 1, '.');
    }
    float amount = 0.0f;
    // from_chars reads only '.' as the decimal point, whatever the locale, which is why a decimal
    // comma also comes back as a dot. A text without digits ends in the warning below.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        platform::Log::Warningf("CashShop: the price '{}' is no number; analytics gets 0", priceText);
        return 0.0f;
    }
    return amount;
}

// ---- closing ----

void CashShop::ClickClose() {
    AdMobMediationManager::Instance().HideBanner();
    // Reset while the popup is still active, so the next opening starts from the list's initial
    // position.
    if (platform::ScrollView* view = scrollView.Get()) {
        view->ResetPosition();
    }
    ShowPages(false, false);
    GetGameObject().SetActive(false);
    // Taken out of callBack before it runs, so it fires once, and an action that calls SetShop
    // with a new one does not have that wiped afterwards. An empty action is skipped.
    if (const std::function<void()> action = std::exchange(callBack, nullptr)) {
        action();
    }
    // The lobby is told last, when the popup is already hidden and the opener's action has run.
    if (LobbyMain* lobby = lobbyMian.Get()) {
        lobby->ClickCashShopClose();
    }
}

void CashShop::Close(PopupStack&) {
    ClickClose();
}

void CashShop::OnClickPurchaseInfoButton() {
    const std::optional<std::string> server =
        platform::HttpEndpoint::FromSettings(platform::Settings::Current(), kRefundServerSetting);
    if (!server) {
        return;   // logged by the endpoint
    }
    platform::UrlOpener::Current().Open(platform::HttpEndpoint::Join(*server, kRefundPage));
}

void CashShop::ReadFields(const platform::FieldReader& fields) {
    // lobbyMian is not among the fields: Awake takes it from LobbyMain::instance.
    LobbyMono::ReadFields(fields);
    fields.Read("baseItem", baseItem);
    fields.Read("tfGoldList", tfGoldList);
    fields.Read("tfCrystalList", tfCrystalList);
    fields.Read("scrollView", scrollView);
    fields.Read("lbTitle", lbTitle);
    fields.Read("purchaseInfoObj", purchaseInfoObj);
}

}  // namespace game
