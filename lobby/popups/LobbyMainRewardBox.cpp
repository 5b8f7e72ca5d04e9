// The lobby's side of the reward box: its entry, its countdown and opening the box.
#include "foundation/profile/GameDataMgr.h"
#include "foundation/ui/WidgetRefs.h"
#include "lobby/LobbyMain.h"
#include "lobby/popups/IndemnificationTimer.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/time/LocalDateTime.h"

namespace game {

std::int64_t LobbyMain::IndemnificationRemaining() {
    const std::int64_t now = platform::LocalDateTime::Current().NowTicks();
    // A reference into the profile, so mending changes the stored value itself. Afterwards the
    // take time equals now, which keeps the warning and the save from repeating on each
    // FixedUpdate.
    std::int64_t& takeTicks = GameDataMgr::playerData.indemnificationTakeTicks;
    if (IndemnificationTimer::MendTakeTime(takeTicks, now)) {
        platform::Log::Warning("Lobby: the clock is before the last reward box was taken; its wait starts again now");
        GameDataMgr::SaveProfile();
    }
    return IndemnificationTimer::RemainingTicks(takeTicks, now);
}

// The entry and the countdown exclude each other. The flag also stops FixedUpdate from
// recalculating once the box is available.
void LobbyMain::ShowAccessTimeReward(bool available) {
    iaShowAccessTimeReward = available;
    widget_refs::SetActive(clickAccessTimeReward, available);
    if (platform::Label* countdown = accessTimeRewardRemainLabel.Get()) {
        countdown->GetGameObject().SetActive(!available);
    }
}

void LobbyMain::CheckIndemnificationStart() {
    ShowAccessTimeReward(IndemnificationRemaining() == 0);
}

void LobbyMain::FixedUpdate() {
    if (iaShowAccessTimeReward) {
        return;
    }
    const std::int64_t remaining = IndemnificationRemaining();
    if (remaining == 0) {
        ShowAccessTimeReward(true);
        return;
    }
    widget_refs::SetText(accessTimeRewardRemainLabel, IndemnificationTimer::CountdownText(remaining));
}

// Serves both the opening and the return from a collection: with time left it shows the countdown,
// otherwise it opens a box.
void LobbyMain::CheckIndemnification() {
    if (IndemnificationRemaining() > 0) {
        ShowAccessTimeReward(false);
        return;
    }
    LobbyMono* box = PanelOf(indemnification, "reward box");
    if (box == nullptr) {
        return;
    }
    // Activation comes first because the box registers its ShowBox message in Awake. The +1 lets
    // IndemnificationMax itself be drawn.
    indemnification->SetActive(true);
    indemnification->SendMessage("ShowBox", platform::Random::Range(IndemnificationMin, IndemnificationMax + 1));
    popupMono.Push(*box);
    // Opening does not start the wait, so the entry stays available until the gold is collected.
    ShowAccessTimeReward(true);
}

}  // namespace game
