/*
 * Runs the store-review prompt and the reward restore, and routes messages from the phone's side
 * to the older ad and store receivers. init loads the counters, the game id and the store address
 * that the other paths use, so it belongs before them. Finished runs are counted in saved
 * preferences until a threshold opens the popup, while the answer to it is kept in the player's
 * profile. A restore stores its callback, posts a form and ends in CashRestorationResult, on early
 * failures as well as on a server reply.
 */
#include "services/native/HexolithNative.h"

#include "foundation/prefs/Prefs.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/ShopTypes.h"
#include "foundation/table/TableMgr.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/net/HttpEndpoint.h"
#include "platform/net/HttpService.h"
#include "platform/sdk/DeviceInfo.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"
#include "services/native/ReviewPopup.h"

#include <any>
#include <charconv>
#include <string>

namespace game {

void HexolithNative::Awake() {
    platform::Object::DontDestroyOnLoad(this);
    RegisterNativeReceivers();
}

void HexolithNative::RegisterNativeReceivers() {
    // The phone's side names them; each answer's text comes as the message's argument.
    const auto text = [](const platform::MessageArg& arg) -> std::string_view {
        // The pointer form of any_cast gives null for another type instead of throwing, so such an
        // argument reads as empty text. The view points into the message's own string and must not
        // be kept after the handler returns.
        const auto* value = std::any_cast<std::string>(&arg);
        return value != nullptr ? std::string_view(*value) : std::string_view();
    };
    RegisterMessage("RequestBanner", [this] { legacyAds.RequestBanner(); });
    RegisterMessage("HideBanner", [this] { legacyAds.HideBanner(); });
    RegisterMessage("ShowMediumBanner", [this] { legacyAds.ShowMediumBanner(); });
    RegisterMessage("ShowSmartBanner", [this] { legacyAds.ShowSmartBanner(); });
    RegisterMessage("ShowInterstitialAd", [this] { legacyAds.ShowInterstitialAd(); });
    // These two names are registered with handlers that do nothing.
    RegisterMessage("shopDeveloperSiteGoogle", [] {});
    RegisterMessage("shopSearchGoogle", [] {});
    RegisterMessage("InAppInitResult", [this, text](const platform::MessageArg& arg) { legacyStore.InAppInitResult(text(arg)); });
    RegisterMessage("InAppBuyItemResult",
                    [this, text](const platform::MessageArg& arg) { legacyStore.InAppBuyItemResult(text(arg)); });
    RegisterMessage("InAppConsumeResult",
                    [this, text](const platform::MessageArg& arg) { legacyStore.InAppConsumeResult(text(arg)); });
    RegisterMessage("InAppItemList", [text](const platform::MessageArg& arg) { NativeStoreReceivers::InAppItemList(text(arg)); });
    RegisterMessage("UseanAppReviewResult", [this, text](const platform::MessageArg& arg) { UseanAppReviewResult(text(arg)); });
}

void HexolithNative::init() {
    if (initDone) {
        return;
    }
    const platform::Prefs& prefs = platform::Prefs::Shared();
    iReviewCount = prefs.GetInt(REVIEWCOUNT, 0);
    // The preference holds the opposite of the flag: missing or 0 means the first prompt is still
    // to come.
    isReviewFirst = prefs.GetInt(ISREVIEWFIRST, 0) == 0;
    const platform::Settings& settings = platform::Settings::Current();
    gameId = settings.GetString(kGameIdSetting, "");
    // Leading digits are enough: "42x" gives 42, while text with no number at its start, or one
    // too large, gives 0. The reward form sends the text in gameId, not this number.
    if (std::from_chars(gameId.data(), gameId.data() + gameId.size(), gameId_int).ec != std::errc{}) {
        gameId_int = 0;
    }
    marketUrl = "market://details?id=" + platform::DeviceInfo::Current().GetAppPackageName();
    maxRestoreCrystals = settings.GetInt(kMaxRestoreSetting, kDefaultMaxRestore);
    legacyAds.ReadUnitIds();
    initDone = true;
    timer = 0.0f;
    waitingTime = 5;
}

// The first prompt comes on the third counted run and later ones on every tenth, as the counter
// goes back to 0 each time. Review states 1 and 2 end the counting for good; other states go on.
void HexolithNative::UseanAppReview() {
    PlayerData& player = GameDataMgr::playerData;
    if (player.reviewState == 1 || player.reviewState == 2) {
        return;
    }
    ++iReviewCount;
    if (isReviewFirst) {
        if (iReviewCount < kFirstReviewRuns) {
            SaveReviewCount();
            return;
        }
        // Not saved here: the Save in SaveReviewCount, reached through ShowReviewPrompt, writes
        // this flag out together with the counter.
        platform::Prefs::Shared().SetInt(ISREVIEWFIRST, 1);
        isReviewFirst = false;
    } else if (iReviewCount < kNextReviewRuns) {
        SaveReviewCount();
        return;
    }
    ShowReviewPrompt();
}

void HexolithNative::ShowReviewPrompt() {
    // Reset before the popup opens, so the next interval starts from 0 whichever button is
    // pressed, or if the app is closed with the popup still up.
    iReviewCount = 0;
    SaveReviewCount();
    Prefs::SetInt(PrefsKeys::ReviewPopupShowCount, Prefs::GetInt(PrefsKeys::ReviewPopupShowCount, 0) + 1);
    // The button's lambda takes a copy, so it does not depend on this object when it is pressed
    // later.
    const std::string url = marketUrl;
    ReviewPopup::SetChoosePopup(
        TableMgr::LocalizeString("PKD6"),
        [url] {
            ReviewPopup::Hide();
            // State 0 becomes 1, which stops further prompts. It is saved before the store page
            // opens, so the choice counts even when opening fails.
            ++GameDataMgr::playerData.reviewState;
            GameDataMgr::SaveProfile();
            if (!platform::UrlOpener::Current().Open(url)) {
                platform::Log::Errorf("The store page {} could not be opened", url);
            }
        },
        [] { ReviewPopup::Hide(); });
}

// Kept at once, so a later start goes on counting where this one stopped.
void HexolithNative::SaveReviewCount() const {
    platform::Prefs& prefs = platform::Prefs::Shared();
    prefs.SetInt(REVIEWCOUNT, iReviewCount);
    if (!prefs.Save()) {
        platform::Log::Error("The review counter could not be saved");
    }
}

// Results 1 and 2 make UseanAppReview return early from now on; 3 lets the runs be counted again.
void HexolithNative::UseanAppReviewResult(std::string_view code) {
    GameDataMgr::playerData.reviewState = code == "-1" ? 1 : code == "-2" ? 2 : 3;
    GameDataMgr::SaveProfile();
}

void HexolithNative::CashRestoration(RestoreResult result) {
    supportRewardRequest.clear();
    // A new request replaces the callback of an unfinished one.
    delegateCashRestorationResult = std::move(result);
    // The callback has to be stored before this call, because a missing or refused server address
    // is answered before it returns.
    OnSendTarvoleRewardCheck();
}

// Both configuration failures answer NotAvailable with 0 crystals, so the caller is not left
// waiting for a request that was never sent.
void HexolithNative::OnSendTarvoleRewardCheck() {
    const platform::Settings& settings = platform::Settings::Current();
    const std::optional<std::string> server = platform::HttpEndpoint::FromSettings(settings, kRewardServerSetting);
    if (!server) {
        platform::Log::Error("Reward restore: no reward server is configured");
        CashRestorationResult(RewardRestoreReply{RewardRestoreReply::Status::NotAvailable, 0, {}});
        return;
    }
    if (!platform::HttpEndpoint::IsSecure(*server) && !settings.GetBool(kAllowPlainHttpSetting, false)) {
        platform::Log::Errorf("Reward restore: the reward server must be an https address (or {} set)",
                              kAllowPlainHttpSetting);
        CashRestorationResult(RewardRestoreReply{RewardRestoreReply::Status::NotAvailable, 0, {}});
        return;
    }
    platform::HttpService::Of(platform::Engine::Current())
        .PostForm(platform::HttpEndpoint::Join(*server, kRewardPath),
                  {{"idx", GameDataMgr::playerData.uuid}, {"gameid", gameId}}, platform::Ref<platform::Object>(this),
                  [this](const platform::HttpResult& reply) { OnRewardReply(reply); });
}

// A failed request answers with a default reply and leaves the profile alone. Otherwise the raw
// body is kept in supportRewardRequest and parsed with maxRestoreCrystals as the limit.
void HexolithNative::OnRewardReply(const platform::HttpResult& result) {
    if (!result.success) {
        platform::Log::Errorf("Reward restore: the request failed ({}: {})",
                              platform::HttpErrorName(result.error), result.errorText);
        CashRestorationResult(RewardRestoreReply{});
        return;
    }
    supportRewardRequest = result.body;
    RewardRestoreReply reply = RewardRestoreReply::Parse(result.body, maxRestoreCrystals);
    // AddReward runs only for a granted reply, because && stops at the first false. If it returns
    // false, that is logged and the callback still gets the granted reply.
    if (reply.status == RewardRestoreReply::Status::Granted &&
        !GameDataMgr::AddReward(GoodsType::Crystal, reply.crystals)) {
        platform::Log::Error("Reward restore: the granted crystals could not be saved yet");
    }
    CashRestorationResult(reply);
}

void HexolithNative::CashRestorationResult(const RewardRestoreReply& reply) {
    // The member is emptied before the call, since the callback may start another restore;
    // clearing afterwards would wipe the new request's callback. Setting null is needed because a
    // moved-from std::function has no specified content.
    RestoreResult callback = std::move(delegateCashRestorationResult);
    delegateCashRestorationResult = nullptr;
    if (callback) {
        callback(reply);
    }
}

}  // namespace game
