#pragma once

#include "foundation/table/ShopTypes.h"
#include "foundation/ui/LobbyMono.h"
#include "foundation/ui/PopupStack.h"
#include "foundation/ui/UILabelGroupControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

class GDPRController;
class ItemShop;
class LobbyEventButton;

// The lobby screen: the gold and crystal counters, the continue offer, the first sign-in, the
// start of a new run or of the manual save slot, the entries into every panel, the rewarded video
// and the popup stack the back key works on, with the lobby itself at its bottom.
//
// Panels built elsewhere are scene objects the lobby's fields name. The lobby shows, hides and
// stacks them (through the LobbyMono on the panel's object) and sends each panel the operation
// it owns by name: "SetShop" (GoodsType) to the cash shop, "ShowBox" and "ShowResult" (skin id)
// to the gacha, "SetMoreGame" (the lobby's object) and "OnClose" to the more-games panel. The
// consent controller is found in the options panel. A panel the scene does not have yet leaves
// its entry doing nothing but a log line.
class LobbyMain : public LobbyMono {
public:
    static constexpr int    kAdvertisementValue = 15;
    static constexpr int    kIndemnificationMin = 400;
    static constexpr int    kIndemnificationMax = 800;
    static constexpr int    kGoldAchievementAmount = 5000;
    // Game-service configuration: the achievement for holding 5000 gold.
    static constexpr std::string_view kGoldAchievement = "achievement_gold_5000";
    static constexpr std::string_view kAuthenticatedKey = "HXVAuthenticated";
    static constexpr std::string_view kAdCrystalKey = "AD_Crystal";
    static constexpr std::string_view kContinueKey = "aI6Q";
    static constexpr std::string_view kServiceUnavailableKey = "SvNa";   // "not available"
    static constexpr std::string_view kUnsavableKey = "svRO";
    static constexpr std::string_view kGachaTarget = "Gacha1";
    static constexpr int    kXmasLobby = 3;
    static constexpr int    kGameFromXmas = 4;
    static constexpr int    kGameFromFarm = 5;

    static inline platform::Ref<LobbyMain> instance;

    platform::Ref<platform::GameObject> mainUI;
    platform::Ref<platform::GameObject> cashShopUI;
    platform::Ref<platform::GameObject> rankingUI;
    platform::Ref<platform::GameObject> rankingRoot;
    platform::Ref<platform::GameObject> option;
    platform::Ref<platform::GameObject> indemnification;
    platform::Ref<platform::GameObject> randomMachine;
    platform::Ref<platform::GameObject> couponPopup;
    platform::Ref<platform::GameObject> quit;
    platform::Ref<platform::GameObject> mainHide;
    platform::Ref<ItemShop>             itemShop;
    platform::Ref<LobbyEventButton>     btAdvertisement;
    platform::Ref<LobbyEventButton>     btRandomMachine;
    platform::Ref<UILabelGroupControl>  lbgGold;
    platform::Ref<UILabelGroupControl>  lbgCystal;
    platform::Ref<platform::Label>      lbSavedDate;
    platform::Ref<platform::GameObject> btLoadGameStart;
    PopupStack                          popupMono;
    int                 IndemnificationMin = kIndemnificationMin;
    int                 IndemnificationMax = kIndemnificationMax;
    int                 advertisementValue = kAdvertisementValue;
    int                 stageID = 0;
    platform::Ref<platform::GameObject> editorSaveLabel;
    platform::Ref<platform::GameObject> shopBlockScreenPanel;
    platform::Ref<platform::GameObject> shopListViewRect;
    platform::Ref<platform::Label>      loadGamePriceLabel;
    platform::Ref<platform::GameObject> moreGameContainer;
    int                 _gold = 0;
    int                 _crystal = 0;
    platform::RoutineId goldProcess;
    platform::RoutineId crystalProcess;
    bool                isStartbuttonEnable = true;
    int                 GachaGold = 0;
    platform::Ref<platform::GameObject> crossPromotionBannerPanel;
    platform::Ref<platform::Texture>    crossPromotionBannerTexture;
    platform::Ref<platform::GameObject> snowParticle;
    platform::Ref<platform::GameObject> debugGameStartButton_Farm;
    platform::Ref<platform::GameObject> debugGameStartButton_Xmas;
    platform::Ref<platform::GameObject> accessTimeReward;
    platform::Ref<platform::GameObject> clickAccessTimeReward;
    platform::Ref<platform::Label>      accessTimeRewardRemainLabel;
    bool                iaShowAccessTimeReward = true;
    bool                isGaudeCashShop = false;
    // The catalogue refresh the "more" button waits for: the more-games manager's (a test's
    // stand-in keeps a catalogue it set).
    std::function<platform::Routine()> moreGameDownload;

    // Currencies: reading gives the profile's value; writing stores it at once and counts the
    // label there one frame at a time.
    int                 Gold() const;
    void                SetGold(int value);
    int                 Crystal() const;
    void                SetCrystal(int value);

    PopupStack*         OwnedPopupStack() override { return &popupMono; }
    // The lobby at the bottom of the stack: toggles the quit panel.
    void                Close(PopupStack& stack) override;

    // Entries bound to the lobby's buttons.
    void                ClickGameStart();
    void                ClickLoadGameStart();
    void                ClickCashGold();
    void                ClickCashCrystal();
    void                ClickCashShopClose();
    void                ClickRanking();
    void                ClickOption();
    void                ClickOptionClose();
    void                ClickCouponPopup();
    void                ClickRandomMachine();
    void                ClickRandomMachineClose();
    void                ClickIndemnificationClose();
    void                ClickAdvertisement();
    void                ClickAchievement();
    void                ClickTarvole();
    void                ClickQuitClose();
    void                OnClickMoreGame();
    void                OnClickCrossPromotionBanner();
    void                OnClickCrossPromotionBannerClose();
    void                OnClickGoUpgradeShopItem();
    void                OnClickGoUpgradeShopSkill();
    void                StartButtonShow();
    void                ClickGameStart_Farm();
    void                ClickGameStart_XMAS();
    void                ClickIngameContinueAccept();
    void                ClickIngameContinueCancel();

    // Called by name.
    void                GameStart();
    void                OnCloseMoreGame();

    // Called by other screens.
    bool                CheckGoods(GoodsType goodsType, int value);
    void                ClickShop(bool isShow);
    void                ChackRandomMachine();
    void                CheckAdvertisement();
    void                AdvertisementResult(bool success);
    void                CheckFirstShowMoreGame();
    void                CrossPromotionBanner();
    // The reward box entry: at the end of the opening, and when it is pressed or a box was taken.
    void                CheckIndemnificationStart();
    void                CheckIndemnification();
    // Shows the gacha panel in its result mode with a skin just bought.
    void                ShowGachaResult(std::string_view skinId);

    // The opening routine has run to its end.
    bool                IsOpened() const { return opened; }

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                Start() override;
    void                Update() override;
    // The reward box countdown.
    void                FixedUpdate() override;
    void                OnDestroy() override;

private:
    platform::Routine   OpeningRoutine();
    platform::Routine   SignIn();
    platform::Routine   CountRoutine(platform::Ref<UILabelGroupControl> label, int current, int target);
    platform::Routine   LoadSlotRoutine();
    // Once a process, when the store cannot be written: after whatever the opening showed.
    platform::Routine   UnsavableNoticeRoutine();
    platform::Routine   MoreGameRoutine();
    void                RegisterEntries();
    void                HandleBackKey();
    void                StartFade();
    void                OpenCashShop(GoodsType page);
    void                OpenMoreGamePanel();
    // Ticks until the next reward box; a clock set back restarts the wait, saved at once.
    std::int64_t        IndemnificationRemaining();
    void                ShowAccessTimeReward(bool available);
    // The LobbyMono on a panel's object; none (logged) when the scene has no such panel.
    LobbyMono*          PanelOf(const platform::Ref<platform::GameObject>& panel, std::string_view what) const;
    // The main interface, hidden while a full-screen panel is open.
    void                ShowMainUI(bool shown);
    // The gacha button follows the gold after every write and check.
    void                RefreshGachaButton();
    static bool         IsShown(const platform::Ref<platform::GameObject>& panel);
    // The consent controller of the options panel, which takes the back key before the stack.
    GDPRController*     Consent() const;

    std::uint64_t       seenBackReleases = 0;
    bool                opened = false;
    bool                isGachaChecked = false;
};

}  // namespace game
