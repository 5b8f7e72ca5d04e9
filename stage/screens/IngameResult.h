#pragma once

#include "foundation/ui/UILabelGroupControl.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIAnchor.h"
#include "foundation/profile/RankingInfo.h"
#include "services/ads/AdsResult.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class IngameMgr;

// The panel shown when a run ends: the run's ranking row, its gold with the wave bonus, the
// player's totals, the new-record badge and one rewarded video that multiplies the gold.
//
// The run is settled the moment the panel opens: its gold is paid, it is ranked and its snapshot
// deleted in one save, so wherever the program stops, a finished run is never offered again and
// its gold is in the profile exactly once. A video's extra gold is paid when it is earned;
// leaving only drops the run and goes back to a lobby. The ranking row is the lobby's row widget,
// sent "SetRankingItem" with the run's entry and rank 0 (no rank shown).
class IngameResult : public platform::Component {
public:
    using RankingRow = std::pair<std::int32_t, RankingInfo>;

    static constexpr std::string_view kRankingRowMessage = "SetRankingItem";
    static constexpr std::string_view kGoldIcon = "UI_LOBBY_ICON_GOLD";
    static constexpr std::string_view kNoNetworkKey = "nwCH";
    static constexpr std::string_view kNoVideoKey = "adCH";
    static constexpr std::string_view kBackKey = "xbjt";
    static constexpr float            kNotchOffset = 100.0f;
    static constexpr std::size_t      kRowItems = 3;

    platform::Ref<IngameMgr>            ingameMgr;      // none: the scene's session
    platform::Ref<platform::GameObject> goNew;
    platform::Ref<platform::GameObject> rankingItem;
    platform::Ref<platform::Button>     btAD;
    platform::Ref<platform::Label>      lbGold;
    platform::Ref<platform::Label>      lbAddGold;
    platform::Ref<platform::Label>      lbBack;
    int                 additionGold = 100;
    int                 additionPercent = 10;
    platform::Ref<platform::UIAnchor>   topLeft;
    platform::Ref<platform::UIAnchor>   topRight;
    platform::Ref<UILabelGroupControl>  lbUserCrystal;
    platform::Ref<UILabelGroupControl>  lbUserGold;
    bool                isAdShow = false;
    bool                isClickLobby = false;
    int                 gold = 0;

    // Fills and settles the panel; the session calls it once.
    void                ShowResult();
    // Bound to btAD.
    void                ShowRewardAds();
    // The old video path; its service never grants, so it only switches the button off.
    void                ClickAD();
    // The back-to-lobby button and the back key.
    void                ClickLobby();
    // The totals as the profile held them before this run's gold, plus the given amounts.
    void                UpdateUserCrystalGold(int plusCrystal, int plusGold);
    // Switches the video button off for good.
    void                EnableButtonAD();

    // Whether a run of this score beats every stored entry (an empty list included).
    static bool         IsNewRecord(const std::vector<RankingInfo>& ranking, int score);

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                Start() override;
    void                Update() override;

private:
    IngameMgr*          Session() const;
    void                RegisterEntries();
    void                FillRankingRow() const;
    void                SetRewardLabel(int amount) const;
    void                ShowGold(int amount) const;
    void                OnVideoResult(AdsResult result);
    platform::Routine   VideoResultRoutine(bool success);
    // Raises the run's gold to target, pays the difference at once and counts the label up.
    void                RaiseGold(int target);
    platform::Routine   CountUpRoutine(int current, int target);

    int                 paidGold = 0;      // of this run, in the profile already
    std::uint64_t       seenBackReleases = 0;
};

}  // namespace game
