/*
 * Runs the lobby screen from loading the profile to loading a game scene. Awake prepares the
 * fields and registers the named entries; Start launches a routine that fills the counters, offers
 * to continue, signs in, and only then lifts the fade and brings in the offers. Panels such as the
 * cash shop are pushed on popupMono, whose bottom entry is the lobby itself, and the back key
 * closes the top one unless an overlay takes the press first. Gold and crystal live in
 * GameDataMgr::playerData, while _gold and _crystal hold the start of the next label count.
 */
#include "lobby/LobbyMain.h"

#include "foundation/common/Common.h"
#include "foundation/prefs/Prefs.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/LobbyPopup.h"
#include "foundation/ui/UIFadeInOut.h"
#include "foundation/ui/UILoading.h"
#include "lobby/CashShopOffer.h"
#include "lobby/ItemShop.h"
#include "lobby/LobbyEventButton.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/sdk/GameService.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/storage/Prefs.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/UICamera.h"
#include "services/ads/ADCheckPopUp.h"
#include "services/ads/AdMobMediationManager.h"
#include "services/ads/AdvertisementMgr.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/consent/GDPRController.h"
#include "services/device/PlatformToolsManager.h"
#include "services/moregame/MoreGameManager.h"
#include "services/native/HexolithNative.h"
#include "services/startup/GameServiceLogin.h"

#include <cmath>
#include <memory>
#include <string>

namespace game {
namespace {

constexpr std::string_view kSavedDatePrefix = "SAVED DATE ";
constexpr std::string_view kTimingCategory = "씬로딩";
constexpr std::string_view kTimingName = "로비->인게임";
constexpr std::string_view kRewardIcon = "UI_SHOP_CRYSTAL_01";
constexpr float kFadeSeconds = 0.5f;
constexpr float kSlotLoadDelay = 0.5f;

// An empty Ref is skipped, so a scene that lacks one of these objects runs the same code without a
// check at each call.
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

// A missing panel drops the message without a log line, so the methods that open a panel test for
// it before they send.
void Send(const platform::Ref<platform::GameObject>& panel, std::string_view message, const platform::MessageArg& arg = {}) {
    if (platform::GameObject* target = panel.Get()) {
        target->SendMessage(message, arg);
    }
}

// An answer that may never come: the waiting side gives up after the spinner's limit.
struct PendingAnswer {
    // Set by the first answer or by the timeout, whichever comes first; answers after that are
    // ignored.
    bool                done = false;
    bool                success = false;

    // The returned callback holds a shared pointer to this object, so an answer that arrives after
    // the waiting routine has ended still has something valid to write to.
    GameServiceLogin::Result Callback(const std::shared_ptr<PendingAnswer>& self) {
        return [self](bool ok) {
            if (!self->done) {
                self->done = true;
                self->success = ok;
            }
        };
    }
};

// Polls once a frame instead of being woken by the callback. If the callback has already run, the
// loop ends without waiting a frame.
platform::Routine WaitForAnswer(std::shared_ptr<PendingAnswer> answer, std::string_view what) {
    const float deadline = platform::Time::RealtimeSinceStartup() + static_cast<float>(Common::LoadingWaitingTime);
    while (!answer->done) {
        if (platform::Time::RealtimeSinceStartup() >= deadline) {
            platform::Log::Warningf("Lobby: {} did not answer within {} s; going on without it", what,
                                    Common::LoadingWaitingTime);
            // Closes the answer on a timeout: a late callback then changes nothing, and the caller
            // reads a plain failure.
            answer->done = true;
            answer->success = false;
            break;
        }
        co_await platform::NextFrame{};
    }
}

AdMobMediationManager& Ads() {
    return AdMobMediationManager::Instance();
}

void ShowAchievements() {
    platform::GameService::Current().ShowAchievementsUI();
}

// Asking must not make the manager: without one, no game is promoted yet.
int PromotedGameCount() {
    const MoreGameManager* manager = MoreGameManager::_instance.Get();
    return manager != nullptr ? static_cast<int>(manager->moreGamePackages.size()) : 0;
}

}  // namespace

// ---- creation and the opening routine ----

void LobbyMain::Awake() {
    if (platform::Label* price = loadGamePriceLabel.Get()) {
        price->SetText(platform::TextFormat::Format("{0:#,##0}", Common::loadGamePrice));
    }
    iaShowAccessTimeReward = true;
    instance = platform::Ref<LobbyMain>(this);
    AdvertisementMgr::Init();
    for (const platform::Ref<platform::GameObject>* hidden :
         {&indemnification, &randomMachine, &editorSaveLabel, &debugGameStartButton_Farm, &debugGameStartButton_Xmas,
          &shopBlockScreenPanel, &shopListViewRect}) {
        SetActive(*hidden, false);
    }
    advertisementValue = kAdvertisementValue;
    IndemnificationMin = kIndemnificationMin;
    IndemnificationMax = kIndemnificationMax;
    if (LobbyEventButton* video = btAdvertisement.Get()) {
        // The amount sits on two labels, the text and its shadow, which must change together. The
        // format groups thousands: 15 stays 15, while 1500 would read 1,500.
        const std::string reward = platform::TextFormat::Format("{0:#,##0}", advertisementValue);
        for (const std::string_view path : {"Sprite/RewardLabel", "Sprite/RewardLabel/Shadow"}) {
            if (platform::Transform* node = video->GetTransform().Find(path)) {
                if (platform::Label* label = node->GetGameObject().GetComponent<platform::Label>()) {
                    label->SetText(reward);
                }
            }
        }
    }
    Ads().LoadRewarded();
    const int scene = GetGameObject().GetScene().BuildIndex();
    GameDataMgr::currentLoadLevel = scene == kXmasLobby ? Scene::Lobby_X_MAS : Scene::Lobby;
    // Counting the releases so far as seen keeps a back press made on the previous screen from
    // being handled by the first Update here.
    seenBackReleases = platform::BackKey::ReleaseCount();
    // Only stored here; nothing is asked of the manager until MoreGameRoutine runs it.
    moreGameDownload = [] { return MoreGameManager::Instance().Initialize(); };
    RegisterEntries();
}

void LobbyMain::OnDestroy() {
    // A newer lobby may already have put itself in the static from its own Awake, and clearing it
    // without this test would drop that one.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void LobbyMain::Start() {
    StartCoroutine(OpeningRoutine());
}

// The order matters: the profile is loaded before the counters read it, and the sign-in has
// finished or timed out before the fade lifts and the offers appear. The frame waits spread the
// work, so other code can run between the blocks.
platform::Routine LobbyMain::OpeningRoutine() {
    UILoading::EndTiming();
    UIFadeInOut::TouchLock(true);
    const bool isXmas = GetGameObject().GetScene().BuildIndex() == kXmasLobby;
    SetActive(snowParticle, isXmas);

    GameDataMgr::LoadData();
    // A fresh stack with the lobby as its first entry. The close methods below pop only while the
    // count is above 1, so this entry stays at the bottom.
    popupMono = PopupStack();
    popupMono.Push(*this);

    // Setting _gold first makes both ends of the count equal, so SetGold shows the total at once
    // instead of counting up from zero. The same goes for the crystals.
    _gold = GameDataMgr::playerData.gold;
    SetGold(_gold);
    _crystal = GameDataMgr::playerData.crystal;
    SetCrystal(_crystal);

    // The price of a draw, which RefreshGachaButton and ClickRandomMachine compare with the gold;
    // without the table row it keeps its former value.
    if (const ShopBuyInfo* gacha = TableMgr::GetShopBuyInfo(BuyType::Gacha, kGachaTarget)) {
        GachaGold = static_cast<int>(gacha->value);
    }
    const std::string savedDate = GameDataMgr::GetUserDirectSaveDate();
    if (platform::Label* date = lbSavedDate.Get()) {
        date->SetText(std::string(kSavedDatePrefix) + savedDate);
    }
    // An empty date is taken to mean that there is no manual save, so the load button stays
    // hidden.
    SetActive(btLoadGameStart, !savedDate.empty());
    co_await platform::EndOfFrame{};

    if (platform::UICamera* camera = platform::UICamera::Main()) {
        // The threshold is 2.5 percent of the screen width before rounding: 800 pixels give 20,
        // 1200 give 30 and 1920 give 48.
        camera->touchDragThreshold =
            static_cast<int>(std::lround(static_cast<float>(platform::Screen::Width()) / 800.0f * 2.0f * 10.0f));
    }
    for (const platform::Ref<platform::GameObject>* hidden : {&cashShopUI, &rankingUI, &rankingRoot, &option, &quit}) {
        SetActive(*hidden, false);
    }
    co_await platform::EndOfFrame{};

    if (GameDataMgr::isContinueState) {
        // The choice comes later, perhaps after this lobby is gone, so both handlers hold a Ref
        // and test it before calling in.
        const platform::Ref<LobbyMain> self(this);
        LobbyPopup::SetChoosePopup(
            TableMgr::LocalizeString(kContinueKey),
            [self] {
                if (self) {
                    self->ClickIngameContinueAccept();
                }
            },
            [self] {
                if (self) {
                    self->ClickIngameContinueCancel();
                }
            });
    }
    co_await platform::EndOfFrame{};

    // On a first visit this can hold the opening for two waits of Common::LoadingWaitingTime
    // seconds, one for the sign-in and one for the cloud load.
    co_await SignIn();
    co_await platform::EndOfFrame{};

    UIFadeInOut::FadeOut();
    CheckIndemnificationStart();
    ChackRandomMachine();
    CheckAdvertisement();
    // Hidden first, because CheckFirstShowMoreGame may switch it on again through
    // CrossPromotionBanner.
    SetActive(crossPromotionBannerPanel, false);
    CheckFirstShowMoreGame();

    // GameStart and LoadSlotRoutine set this flag as they load a game scene, which ties the ad to
    // coming back from a run. The review popup count must be at least 1 as well.
    if (HexolithNative::Instance().isMainlobbyShowInterstitialAd && Prefs::GetInt(PrefsKeys::ReviewPopupShowCount, 0) > 0) {
        Ads().ShowInterstitial();
    }
    // From here IsOpened() answers true; the notice below runs as a routine of its own and does
    // not hold the opening back.
    opened = true;
    if (!GameDataMgr::CanSaveProgress() && !GameDataMgr::isUnsavableNoticeShown) {
        StartCoroutine(UnsavableNoticeRoutine());
    }
}

platform::Routine LobbyMain::UnsavableNoticeRoutine() {
    // Marked before the wait, not after it, so a lobby opened in the meantime does not queue the
    // same notice again.
    GameDataMgr::isUnsavableNoticeShown = true;
    // The popup is one shared instance, so the notice waits for whatever is up, such as the
    // continue offer. Having no instance counts as nothing shown.
    co_await platform::WaitUntil{[] { return !LobbyPopup::_instance || !LobbyPopup::_instance->isShow; }};
    LobbyPopup::SetAcceptPopup(TableMgr::LocalizeString(kUnsavableKey), [] { LobbyPopup::Hide(); });
}

// The stored flag records that the first sign-in was tried, not that it worked: it becomes 1 after
// a refusal or a timeout too. Later visits therefore take the short path and never hold up the
// opening.
platform::Routine LobbyMain::SignIn() {
    platform::Prefs& store = platform::Prefs::Shared();
    if (store.GetInt(kAuthenticatedKey, 0) != 0) {
        // Signed in on an earlier visit: sign in again in the background if the player wants it.
        if (GameDataMgr::isGoogleLogin()) {
            // Nothing waits for this answer, and the callback uses no lobby member, so it may come
            // after the scene has changed. A failure is recorded as false.
            GameServiceLogin::SignIn([](bool success) { GameDataMgr::isGoogleLogin(success); });
        }
        co_return;
    }
    if (!GameServiceLogin::IsSignedIn()) {
        const auto signIn = std::make_shared<PendingAnswer>();
        GameServiceLogin::SignIn(signIn->Callback(signIn));
        co_await WaitForAnswer(signIn, "the game-service sign-in");
        if (signIn->success) {
            GameDataMgr::isGoogleLogin(true);
            const auto cloud = std::make_shared<PendingAnswer>();
            // False means the load did not start, so there is nothing to wait for.
            if (GameDataMgr::FirstLoadCloudeLoadData(cloud->Callback(cloud))) {
                co_await WaitForAnswer(cloud, "the first cloud load");
            }
        }
    }
    store.SetInt(kAuthenticatedKey, 1);
    store.Save();
}

void LobbyMain::RegisterEntries() {
    // These strings are what senders use to reach the methods, so renaming a method must not
    // change its string. "GameStart", for one, is the name StartFade hands to the fade.
    const std::pair<const char*, void (LobbyMain::*)()> entries[] = {
        {"ClickGameStart", &LobbyMain::ClickGameStart},
        {"ClickLoadGameStart", &LobbyMain::ClickLoadGameStart},
        {"ClickCashGold", &LobbyMain::ClickCashGold},
        {"ClickCashCrystal", &LobbyMain::ClickCashCrystal},
        {"ClickCashShopClose", &LobbyMain::ClickCashShopClose},
        {"ClickRanking", &LobbyMain::ClickRanking},
        {"ClickOption", &LobbyMain::ClickOption},
        {"ClickOptionClose", &LobbyMain::ClickOptionClose},
        {"ClickCouponPopup", &LobbyMain::ClickCouponPopup},
        {"ClickRandomMachine", &LobbyMain::ClickRandomMachine},
        {"CheckIndemnification", &LobbyMain::CheckIndemnification},
        {"ClickAdvertisement", &LobbyMain::ClickAdvertisement},
        {"ClickAchievement", &LobbyMain::ClickAchievement},
        {"ClickTarvole", &LobbyMain::ClickTarvole},
        {"ClickQuitClose", &LobbyMain::ClickQuitClose},
        {"OnClickMoreGame", &LobbyMain::OnClickMoreGame},
        {"OnClickCrossPromotionBanner", &LobbyMain::OnClickCrossPromotionBanner},
        {"OnClickCrossPromotionBannerClose", &LobbyMain::OnClickCrossPromotionBannerClose},
        {"OnClickGoUpgradeShopItem", &LobbyMain::OnClickGoUpgradeShopItem},
        {"OnClickGoUpgradeShopSkill", &LobbyMain::OnClickGoUpgradeShopSkill},
        {"ClickGameStart_Farm", &LobbyMain::ClickGameStart_Farm},
        {"ClickGameStart_XMAS", &LobbyMain::ClickGameStart_XMAS},
        {"GameStart", &LobbyMain::GameStart},
        {"OnCloseMoreGame", &LobbyMain::OnCloseMoreGame},
    };
    // Each handler copies its member pointer, because the table is local and gone before a message
    // arrives.
    for (const auto& [name, entry] : entries) {
        RegisterMessage(name, [this, entry = entry] { (this->*entry)(); });
    }
}

// ---- back key and the quit panel ----

void LobbyMain::Update() {
    // Comparing a running count makes each release act once. Several releases between two updates
    // act as a single press: going from 4 to 6 calls HandleBackKey one time.
    const std::uint64_t releases = platform::BackKey::ReleaseCount();
    if (releases != seenBackReleases) {
        seenBackReleases = releases;
        HandleBackKey();
    }
}

void LobbyMain::ShowMainUI(bool shown) {
    SetActive(mainUI, shown);
    // The item shop and its SHOP button sit over the main interface and go with it; the shop
    // keeps its state while hidden.
    if (ItemShop* shop = itemShop.Get()) {
        shop->GetGameObject().SetActive(shown);
    }
}

// Active in the hierarchy is what counts, so a panel under a hidden parent is not shown even if
// its own flag is on.
bool LobbyMain::IsShown(const platform::Ref<platform::GameObject>& panel) {
    const platform::GameObject* target = panel.Get();
    return target != nullptr && target->ActiveInHierarchy();
}

// At most one branch acts on a press. The banner, the more-games panel, the consent dialogs and
// the ad notice are tested before the stack; otherwise the press would close the stack's top entry
// while they stayed up. With none of them showing and only the lobby stacked, the press toggles
// the quit panel.
void LobbyMain::HandleBackKey() {
    if (IsShown(crossPromotionBannerPanel)) {
        OnClickCrossPromotionBannerClose();
    } else if (IsShown(moreGameContainer)) {
        Send(moreGameContainer, "OnClose");
    } else if (GDPRController* consent = Consent(); consent != nullptr && IsShown(consent->settingGDPRAppCloseObject)) {
        consent->OnClickCloseAppQuit();
    } else if (consent != nullptr && IsShown(consent->settingGDPRCheckObject)) {
        consent->OnCloseSettingGDPRCheckObject();
    } else if (ADCheckPopUp* notice = ADCheckPopUp::instance.Get(); notice != nullptr && notice->IsShown()) {
        notice->ClosePopup();
    } else if (LobbyMono* top = popupMono.Peek()) {
        top->Close(popupMono);
    }
}

// Looked up on each call and not stored, so no pointer is left behind if the options panel goes
// away.
GDPRController* LobbyMain::Consent() const {
    const platform::GameObject* panel = option.Get();
    return panel != nullptr ? panel->GetComponentInChildren<GDPRController>(true) : nullptr;
}

// The quit panel and the main interface are opposites here: showing one hides the other. The stack
// is left alone, so the lobby stays in it and a second back press closes the quit panel again.
void LobbyMain::Close(PopupStack&) {
    const bool quitShown = IsShown(quit);
    SetActive(quit, !quitShown);
    ShowMainUI(quitShown);
}

void LobbyMain::ClickQuitClose() {
    Ads().HideBanner();
    SetActive(quit, false);
    ShowMainUI(true);
}

void LobbyMain::ClickTarvole() {
    // When pressed with the quit panel up, that panel is closed first, so the main interface is
    // back before the more-games flow starts.
    if (IsShown(quit)) {
        SetActive(quit, false);
        ShowMainUI(true);
    }
    OnClickMoreGame();
}

// ---- currencies ----

int LobbyMain::Gold() const {
    return GameDataMgr::playerData.gold;
}

int LobbyMain::Crystal() const {
    return GameDataMgr::playerData.crystal;
}

// The running count is stopped first, since two routines would write different amounts to one
// label. The new count must be given _gold before it is overwritten, or both ends would be equal
// and nothing would move. With 100 held, SetGold(70) makes the profile 70 at once while the label
// is still counting down from 100.
void LobbyMain::SetGold(int value) {
    StopCoroutine(goldProcess);
    goldProcess = StartCoroutine(CountRoutine(lbgGold, _gold, value));
    GameDataMgr::playerData.gold = value;
    _gold = value;
    // Written at once: a crash never takes back what was bought or spent.
    GameDataMgr::SaveProfile();
    // Comes after the write to playerData, because the button compares Gold() with the price.
    RefreshGachaButton();
    // Runs on each write at or above 5000, not just on the first crossing, so the unlock call gets
    // repeated requests.
    if (value >= kGoldAchievementAmount) {
        GameDataMgr::UnlockingAchievement(kGoldAchievement);
    }
}

// Keeps the order of SetGold, without the button refresh and the achievement, which depend on gold
// alone.
void LobbyMain::SetCrystal(int value) {
    StopCoroutine(crystalProcess);
    crystalProcess = StartCoroutine(CountRoutine(lbgCystal, _crystal, value));
    GameDataMgr::playerData.crystal = value;
    _crystal = value;
    GameDataMgr::SaveProfile();
}

platform::Routine LobbyMain::CountRoutine(platform::Ref<UILabelGroupControl> label, int current, int target) {
    const auto show = [&label](int amount) {
        if (UILabelGroupControl* group = label.Get()) {
            group->SetText(std::to_string(amount));
        }
    };
    // Equal ends still write the label once; the opening relies on this to show the loaded totals.
    if (current == target) {
        show(target);
        co_return;
    }
    // The step grows each frame, so large changes stay short: counting up adds 3, 5, 7 and so on,
    // and a gain of 1000 takes 31 frames. From 0 to 20 the label shows 3, 8, 15, 20; from 10 to 0
    // it shows 9, 7, 4, 0. The min and max stop the last step at the target.
    int step = 1;
    while (current != target) {
        if (current < target) {
            current = std::min(target, current + step + 2);
            step += 2;
        } else {
            current = std::max(target, current - step);
            step += 1;
        }
        show(current);
        co_await platform::NextFrame{};
    }
}

// Spends as well as checks, and the result reads the other way round: false means the price was
// taken and saved, true means it could not be paid and the shop offer was shown. With 30 crystals,
// a price of 20 leaves 10 and returns false; a price of 40 leaves 30 and returns true. A type
// other than Crystal is charged in gold.
bool LobbyMain::CheckGoods(GoodsType goodsType, int value) {
    if (goodsType == GoodsType::Crystal) {
        if (Crystal() >= value) {
            SetCrystal(Crystal() - value);
            return false;
        }
    } else if (Gold() >= value) {
        SetGold(Gold() - value);
        return false;
    }
    CashShopOffer::Show(goodsType, *this, isGaudeCashShop, *this);
    return true;
}

// ---- starting a run ----

void LobbyMain::StartFade() {
    // No scene is loaded here: the fade gets this object and the name of the entry to call.
    // Callers set stageID after this returns, so the message has to come later than this call.
    UIFadeInOut::FadeIn(&GetGameObject(), "GameStart", kFadeSeconds, kFadeSeconds, true, true);
}

void LobbyMain::ClickGameStart() {
    AnalyticsEvents::RunStartPurchases(GameDataMgr::playerData.selectItem, GameDataMgr::playerData.selectSkills);
    GameDataMgr::IsLoadedGame = false;
    StartFade();
    // Build index 3 leads to stage 4 and any other lobby to stage 5.
    stageID = GetGameObject().GetScene().BuildIndex() == kXmasLobby ? kGameFromXmas : kGameFromFarm;
}

// Fixes the stage whichever lobby is open, and reports no purchases.
void LobbyMain::ClickGameStart_Farm() {
    StartFade();
    stageID = kGameFromFarm;
}

void LobbyMain::ClickGameStart_XMAS() {
    StartFade();
    stageID = kGameFromXmas;
}

void LobbyMain::GameStart() {
    UILoading::StartTiming(kTimingCategory, kTimingName);
    platform::Engine::Current().LoadScene(stageID);
    // Carries the choice out of this scene; ClickIngameContinueAccept reads it back in a later
    // lobby.
    GameDataMgr::stageID = stageID;
    HexolithNative::Instance().isMainlobbyShowInterstitialAd = true;
}

void LobbyMain::ClickIngameContinueAccept() {
    LobbyPopup::Hide();
    ClickGameStart();
    // Must follow ClickGameStart, which has just put in this lobby's own stage; a continued run
    // goes to the stage GameDataMgr holds instead.
    stageID = GameDataMgr::stageID;
}

void LobbyMain::ClickIngameContinueCancel() {
    GameDataMgr::CancelIngameData();
    LobbyPopup::Hide();
}

void LobbyMain::ClickLoadGameStart() {
    // Has to stand before the payment: CheckGoods takes the crystals at once, so an empty slot
    // would otherwise be paid for.
    if (!GameDataMgr::IsUserSaveData()) {
        platform::Log::Warning("Lobby: the manual save slot is empty; nothing to load");
        return;
    }
    // True means nothing was paid and the offer for more crystals is already up.
    if (CheckGoods(GoodsType::Crystal, Common::loadGamePrice)) {
        return;
    }
    UILoading::Show();
    StartCoroutine(LoadSlotRoutine());
}

platform::Routine LobbyMain::LoadSlotRoutine() {
    co_await platform::WaitForSeconds{kSlotLoadDelay};
    StartFade();
    // The slot is loaded before GameDataMgr::stageID is read below, so the scene follows the
    // loaded data.
    GameDataMgr::UserDirectLoadData();
    GameDataMgr::IsLoadedGame = true;
    UILoading::StartTiming(kTimingCategory, kTimingName);
    platform::Engine::Current().LoadScene(GameDataMgr::stageID);
    HexolithNative::Instance().isMainlobbyShowInterstitialAd = true;
}

// ---- panels ----

LobbyMono* LobbyMain::PanelOf(const platform::Ref<platform::GameObject>& panel, std::string_view what) const {
    // The two null cases differ: a lobby without the panel is expected and logged as information,
    // while a panel without a LobbyMono is an error. OpenCashShop and ClickOption test the result
    // before hiding the main interface, or the player would face an empty screen.
    platform::GameObject* object = panel.Get();
    if (object == nullptr) {
        platform::Log::Infof("Lobby: this lobby has no {} yet", what);
        return nullptr;
    }
    LobbyMono* mono = object->GetComponent<LobbyMono>();
    if (mono == nullptr) {
        platform::Log::Errorf("Lobby: the {} '{}' has no popup component", what, object->Name());
    }
    return mono;
}

void LobbyMain::OpenCashShop(GoodsType page) {
    LobbyMono* mono = PanelOf(cashShopUI, "cash shop");
    if (mono == nullptr) {
        return;
    }
    // The shop may already be open when the other page is asked for. A second push would leave an
    // entry behind, because closing pops just one.
    if (!IsShown(cashShopUI)) {
        popupMono.Push(*mono);
    }
    ShowMainUI(false);
    SetActive(cashShopUI, true);
    Send(cashShopUI, "SetShop", page);
    Ads().ShowBanner();
}

void LobbyMain::ClickCashGold() {
    OpenCashShop(GoodsType::Gold);
}

void LobbyMain::ClickCashCrystal() {
    OpenCashShop(GoodsType::Crystal);
}

void LobbyMain::ClickCashShopClose() {
    if (popupMono.Count() > 1) {
        popupMono.Pop();
    }
    Ads().HideBanner();
    // The ranking goes as well, since ClickRanking stacks the cash shop's component when there is
    // one and so closes through here.
    SetActive(rankingRoot, false);
    SetActive(rankingUI, false);
    SetActive(cashShopUI, false);
    ShowMainUI(true);
    // The cash shop wrote the profile itself: count up to what it holds now.
    SetGold(GameDataMgr::playerData.gold);
    // As with the gold, _crystal still holds the amount from before the shop: with 100 then and
    // 600 now, the label counts from 100 to 600.
    SetCrystal(GameDataMgr::playerData.crystal);
    ChackRandomMachine();
}

void LobbyMain::ClickRanking() {
    if (!rankingUI) {
        // Called for its log line alone; the result is null here.
        PanelOf(rankingUI, "ranking");
        return;
    }
    ShowMainUI(false);
    SetActive(rankingUI, true);
    SetActive(rankingRoot, true);
    // The ranking closes through the cash shop's close path, so that is what goes on the stack.
    LobbyMono* mono = cashShopUI ? PanelOf(cashShopUI, "cash shop") : PanelOf(rankingUI, "ranking");
    if (mono != nullptr) {
        popupMono.Push(*mono);
    }
    Ads().ShowBanner();
}

void LobbyMain::ClickOption() {
    LobbyMono* mono = PanelOf(option, "options panel");
    if (mono == nullptr) {
        return;
    }
    ShowMainUI(false);
    SetActive(option, true);
    popupMono.Push(*mono);
    Ads().ShowBanner();
}

void LobbyMain::ClickOptionClose() {
    if (popupMono.Count() > 1) {
        popupMono.Pop();
    }
    Ads().HideBanner();
    SetActive(option, false);
    ShowMainUI(true);
}

void LobbyMain::ClickCouponPopup() {
    LobbyMono* mono = PanelOf(couponPopup, "coupon popup");
    if (mono == nullptr) {
        return;
    }
    // Lies over the lobby: unlike the options panel, it leaves the main interface up and brings no
    // banner.
    SetActive(couponPopup, true);
    popupMono.Push(*mono);
}

void LobbyMain::ClickRandomMachine() {
    // Only checks that a draw can be paid and takes nothing; gold equal to the price is enough.
    if (Gold() < GachaGold) {
        return;
    }
    LobbyMono* mono = PanelOf(randomMachine, "gacha");
    if (mono == nullptr) {
        return;
    }
    SetActive(randomMachine, true);
    Send(randomMachine, "ShowBox");
    popupMono.Push(*mono);
}

void LobbyMain::ClickRandomMachineClose() {
    if (popupMono.Count() > 1) {
        popupMono.Pop();
    }
    SetActive(randomMachine, false);
}

void LobbyMain::ShowGachaResult(std::string_view skinId) {
    LobbyMono* mono = PanelOf(randomMachine, "gacha");
    if (mono == nullptr) {
        return;
    }
    SetActive(randomMachine, true);
    // The id is copied into a string, so the message does not depend on the caller's text staying
    // alive.
    Send(randomMachine, "ShowResult", std::string(skinId));
    popupMono.Push(*mono);
}

void LobbyMain::ClickIndemnificationClose() {
    if (popupMono.Count() > 1) {
        popupMono.Pop();
    }
    SetActive(indemnification, false);
    // The gold may have changed while the panel was open, so the gacha button is checked again.
    ChackRandomMachine();
}

void LobbyMain::OnClickGoUpgradeShopItem() {
    if (ItemShop* shop = itemShop.Get()) {
        shop->OnClickMainLobbySlot("item");
    }
}

void LobbyMain::OnClickGoUpgradeShopSkill() {
    if (ItemShop* shop = itemShop.Get()) {
        shop->OnClickMainLobbySlot("skill");
    }
}

// The sense is inverted: true hides both objects and false shows them.
void LobbyMain::ClickShop(bool isShow) {
    SetActive(shopBlockScreenPanel, !isShow);
    SetActive(shopListViewRect, !isShow);
}

void LobbyMain::StartButtonShow() {
    isStartbuttonEnable = true;
    SetActive(mainHide, true);
    SetActive(accessTimeReward, true);
}

// The flag stays set from here on, so later gold changes can bring the button in by themselves.
// Before the first call a refresh can only hide it.
void LobbyMain::ChackRandomMachine() {
    isGachaChecked = true;
    RefreshGachaButton();
}

// With a price of 100, gold of 99 hides the button and gold of 100 shows it, provided
// isGachaChecked is set.
void LobbyMain::RefreshGachaButton() {
    LobbyEventButton* gacha = btRandomMachine.Get();
    if (gacha == nullptr) {
        return;
    }
    // In only while a draw can be paid; before the opening's check the button waits off screen.
    if (Gold() < GachaGold) {
        gacha->Hide();
    } else if (isGachaChecked) {
        gacha->Show();
    }
}

// ---- rewarded video ----

void LobbyMain::CheckAdvertisement() {
    if (LobbyEventButton* video = btAdvertisement.Get()) {
        video->Show();
    }
}

void LobbyMain::ClickAdvertisement() {
    LobbyEventButton* video = btAdvertisement.Get();
    if (video == nullptr) {
        return;
    }
    // The video's result comes through a callback, and the Ref lets it find out whether the lobby
    // is still there to be paid.
    const platform::Ref<LobbyMain> self(this);
    video->ShowAds([self](bool success) {
        if (self) {
            self->AdvertisementResult(success);
        }
    });
}

void LobbyMain::AdvertisementResult(bool success) {
    if (!success) {
        return;
    }
    // Paid and saved before the bookkeeping below, so an interruption after this line can lose the
    // statistics but not the crystals.
    SetCrystal(Crystal() + advertisementValue);
    platform::Prefs& store = platform::Prefs::Shared();
    // A stored running total: two rewards of 15 leave 30.
    store.SetInt(kAdCrystalKey, store.GetInt(kAdCrystalKey, 0) + advertisementValue);
    store.Save();
    AnalyticsEvents::LobbyAdReward(advertisementValue);
    LobbyPopup::SetAcceptPopup(platform::TextFormat::Format("{0:#,###}", advertisementValue), [] { LobbyPopup::Hide(); },
                               kRewardIcon);
}

// ---- game service ----

void LobbyMain::ClickAchievement() {
    if (GameServiceLogin::IsSignedIn()) {
        ShowAchievements();
        return;
    }
    UILoading::Show();
    GameServiceLogin::SignIn([](bool success) {
        // The loading screen comes down on either outcome. This callback uses no lobby member, so
        // it does not need the lobby to be alive.
        UILoading::Hide();
        if (success) {
            ShowAchievements();
            // Nothing waits for this load, hence the empty callback. It gives a player whose
            // sign-in failed during the opening a chance at the first cloud load.
            GameDataMgr::FirstLoadCloudeLoadData(nullptr);
        }
        GameDataMgr::isGoogleLogin(success);
    });
}

// ---- more games and cross-promotion ----

void LobbyMain::OnClickMoreGame() {
    UILoading::Show();
    StartCoroutine(MoreGameRoutine());
}

platform::Routine LobbyMain::MoreGameRoutine() {
    co_await moreGameDownload();
    UILoading::Hide();
    // Read only after the refresh has ended, since that may have filled the list. Known games open
    // the panel, a missing configuration gives a popup, and a configured but empty catalogue goes
    // to the platform's own page.
    if (PromotedGameCount() > 0) {
        OpenMoreGamePanel();
    } else if (!MoreGameManager::IsConfigured()) {
        // No catalogue to ask: say so rather than send the player to a page of nobody's.
        LobbyPopup::SetAcceptPopup(TableMgr::LocalizeString(kServiceUnavailableKey), [] { LobbyPopup::Hide(); });
    } else {
        PlatformToolsManager::Instance().OpenMoregame();
    }
}

void LobbyMain::OpenMoreGamePanel() {
    if (!moreGameContainer) {
        platform::Log::Info("Lobby: this lobby has no more-games panel yet");
        return;
    }
    SetActive(moreGameContainer, true);
    // The panel receives the lobby's object, to which it can send the registered OnCloseMoreGame.
    Send(moreGameContainer, "SetMoreGame", platform::Ref<platform::GameObject>(GetGameObject()));
}

void LobbyMain::OnCloseMoreGame() {
    Common::isFirstShowMoreGame = true;
}

// Picks at most one promotion: none on the first play, then the more-games panel if games are
// known, otherwise the banner. isFirstShowMoreGame set to true means the panel's turn has passed,
// and each path sets it, so the panel does not open by itself again while the flag stands.
void LobbyMain::CheckFirstShowMoreGame() {
    if (Prefs::GetBoolean(PrefsKeys::isFirstPlay, true)) {
        Common::isFirstShowMoreGame = true;
        // Called for its clearing: the banner counts as shown and its data is dropped, so none
        // appears on the first play.
        OnClickCrossPromotionBannerClose();
        Prefs::SetBoolean(PrefsKeys::isFirstPlay, false);
        return;
    }
    if (PromotedGameCount() > 0 && !Common::isFirstShowMoreGame) {
        // The panel takes the banner's place, so the banner is marked as shown and emptied too.
        Common::crossPromotionBannerShowed = true;
        Common::crossPromotionBannerImage.clear();
        Common::crossPromotionBannerImage_url.clear();
        Common::crossPromotionBannerLink_url.clear();
        Common::isFirstShowMoreGame = true;
        OpenMoreGamePanel();
        return;
    }
    Common::isFirstShowMoreGame = true;
    CrossPromotionBanner();
}

void LobbyMain::CrossPromotionBanner() {
    // Needs an image name, an image address and a banner not shown before; if one is missing, the
    // panel is switched off even if it was on.
    const bool show = !Common::crossPromotionBannerImage.empty() && !Common::crossPromotionBannerShowed &&
                      !Common::crossPromotionBannerImage_url.empty();
    SetActive(crossPromotionBannerPanel, show);
    if (platform::Texture* banner = crossPromotionBannerTexture.Get(); banner != nullptr && show) {
        banner->textureName = Common::crossPromotionBannerImage_url;
    }
}

void LobbyMain::OnClickCrossPromotionBanner() {
    // The link is opened before the close, which clears the string it is read from.
    platform::UrlOpener::Current().Open(Common::crossPromotionBannerLink_url);
    OnClickCrossPromotionBannerClose();
}

void LobbyMain::OnClickCrossPromotionBannerClose() {
    SetActive(crossPromotionBannerPanel, false);
    // This state is kept in Common and not in the lobby, so a lobby opened later also sees the
    // banner as already shown.
    Common::crossPromotionBannerShowed = true;
    Common::crossPromotionBannerImage_url.clear();
    Common::crossPromotionBannerImage.clear();
    Common::crossPromotionBannerLink_url.clear();
}

void LobbyMain::ReadFields(const platform::FieldReader& fields) {
    // The base class reads its own fields first. The strings below are keys into the scene's data,
    // so their spelling, as in "lbgCystal", must stay even if a member is renamed.
    LobbyMono::ReadFields(fields);
    fields.Read("mainUI", mainUI);
    fields.Read("cashShopUI", cashShopUI);
    fields.Read("rankingUI", rankingUI);
    fields.Read("rankingRoot", rankingRoot);
    fields.Read("option", option);
    fields.Read("indemnification", indemnification);
    fields.Read("randomMachine", randomMachine);
    fields.Read("couponPopup", couponPopup);
    fields.Read("quit", quit);
    fields.Read("mainHide", mainHide);
    fields.Read("itemShop", itemShop);
    fields.Read("btAdvertisement", btAdvertisement);
    fields.Read("btRandomMachine", btRandomMachine);
    fields.Read("lbgGold", lbgGold);
    fields.Read("lbgCystal", lbgCystal);
    fields.Read("lbSavedDate", lbSavedDate);
    fields.Read("btLoadGameStart", btLoadGameStart);
    fields.Read("editorSaveLabel", editorSaveLabel);
    fields.Read("shopBlockScreenPanel", shopBlockScreenPanel);
    fields.Read("shopListViewRect", shopListViewRect);
    fields.Read("loadGamePriceLabel", loadGamePriceLabel);
    fields.Read("moreGameContainer", moreGameContainer);
    fields.Read("crossPromotionBannerPanel", crossPromotionBannerPanel);
    fields.Read("crossPromotionBannerTexture", crossPromotionBannerTexture);
    fields.Read("snowParticle", snowParticle);
    fields.Read("debugGameStartButton_Farm", debugGameStartButton_Farm);
    fields.Read("debugGameStartButton_Xmas", debugGameStartButton_Xmas);
    fields.Read("accessTimeReward", accessTimeReward);
    fields.Read("clickAccessTimeReward", clickAccessTimeReward);
    fields.Read("accessTimeRewardRemainLabel", accessTimeRewardRemainLabel);
}

}  // namespace game
