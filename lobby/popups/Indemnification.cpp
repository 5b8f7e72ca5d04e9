/*
 * Carries one reward box from closed to collected. ShowBox arms it with an amount, ClickBox starts
 * the coroutine that plays the opening and reveals that amount, and ClickClose pays it and returns
 * control to the lobby. The handlers share buttonEnable, which is false while the opening runs, so
 * presses are dropped rather than queued. Nothing reaches the profile before ClickClose: a box
 * opened but not collected pays nothing and starts no wait.
 */
#include "lobby/popups/Indemnification.h"

#include "foundation/profile/GameDataMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/WidgetRefs.h"
#include "foundation/util/QVUtil.h"
#include "lobby/LobbyMain.h"
#include "platform/assets/FieldReader.h"
#include "platform/audio/UISoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/text/TextFormat.h"
#include "platform/time/LocalDateTime.h"
#include "services/ads/AdMobMediationManager.h"
#include "services/analytics/AnalyticsEvents.h"

#include <any>
#include <cmath>
#include <string>

namespace game {
namespace {

using widget_refs::SetActive;

void ShowPicture(const platform::Ref<platform::Sprite>& picture, bool shown) {
    if (platform::Sprite* sprite = picture.Get()) {
        sprite->GetGameObject().SetActive(shown);
    }
}

// "1 h " and "10 min" style parts of a delay given in minutes; the hours part only when there
// are whole hours.
std::string DelayText(float minutes, std::string_view hoursKey, std::string_view minutesKey) {
    // 75.5 minutes floors to 75, giving an hours part of 1 and a minutes part of 15; 10 minutes
    // gives the minutes part alone, and 120 gives 2 hours and 0 minutes.
    const int whole = static_cast<int>(std::floor(minutes));
    const int hours = whole / 60;
    std::string text;
    if (hours > 0) {
        text = platform::TextFormat::Format("{0}{1} ", hours, TableMgr::LocalizeString(hoursKey));
    }
    return text + platform::TextFormat::Format("{0}{1}", whole % 60, TableMgr::LocalizeString(minutesKey));
}

}  // namespace

void Indemnification::Awake() {
    RegisterMessage("ShowBox", [this](const platform::MessageArg& arg) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
        // match is exact, so a sender passing a long or a float ends up in the error branch.
        if (const int* gold = std::any_cast<int>(&arg)) {
            ShowBox(*gold);
        } else {
            platform::Log::Error("Reward box: ShowBox needs a gold amount");
        }
    });
    RegisterMessage("ClickBox", [this] { ClickBox(); });
    RegisterMessage("ClickClose", [this] { ClickClose(); });
}

void Indemnification::OnEnable() {
    widget_refs::SetText(backLobbyLabel, TableMgr::LocalizeString(kCollectKey));
}

LobbyMain* Indemnification::Lobby() const {
    return lobbyMain ? lobbyMain.Get() : LobbyMain::instance.Get();
}

// Undoes what an earlier opening left behind: pictures, result and button. The amount is fixed
// here, before the box is opened, so the animation merely reveals it.
void Indemnification::ShowBox(int gold) {
    buttonEnable = true;
    ShowPicture(spCloseBox, true);
    ShowPicture(spOpenBox, false);
    SetActive(goResult, false);
    SetActive(goBox, true);
    SetActive(goButton, true);
    goldeValue = gold;
}

void Indemnification::ClickBox() {
    if (!buttonEnable) {
        return;
    }
    StartCoroutine(OpenRoutine());
}

// Clears buttonEnable before its first wait, so a second press during the animation cannot start a
// second opening. The result is filled in between the two clips, while the box object is being
// swapped for the result object.
platform::Routine Indemnification::OpenRoutine() {
    SetActive(goButton, false);
    buttonEnable = false;
    ShowPicture(spOpenBox, true);
    ShowPicture(spCloseBox, false);
    co_await PlayToEnd(kFadeInClip);

    ShowPicture(spCloseBox, true);
    SetActive(goBox, false);
    SetActive(goResult, true);
    SetResult();
    if (const auto sound = ResourceMgr::GetSound(kResultSound)) {
        platform::UISoundPlayer::Play(sound);
    }
    co_await PlayToEnd(kFadeOutClip);

    if (platform::ParticleSystem* effect = particle.Get()) {
        effect->Play();
    }
    co_await platform::WaitForSeconds{kSettleSeconds};
    // Collecting becomes possible again after the second clip and one more second, just before the
    // interstitial is requested.
    buttonEnable = true;
    AdMobMediationManager::Instance().ShowInterstitial();
}

// A missing player or clip ends the routine at once, so the box still opens and pays, just without
// the animation.
platform::Routine Indemnification::PlayToEnd(std::string_view clip) {
    platform::Animation* player = anim.Get();
    if (player == nullptr || !player->Play(clip)) {
        co_return;
    }
    if (platform::AnimationState* state = player->GetState(clip)) {
        // Sets normal speed whatever the state held before, as the wait below depends on the clip
        // reaching its end.
        state->speed = 1.0f;
    }
    co_await QVUtil::WaitForAnimation(anim);
}

// Runs once per opening, so the delay text is the whole configured wait and does not count down.
// The [ffff00] tag colours it yellow.
void Indemnification::SetResult() {
    isBackButtonState = true;
    widget_refs::SetText(lbIndemnificationTime,
                         platform::TextFormat::Format("{0}\n[ffff00]{1}", TableMgr::LocalizeString(kNextBoxKey),
                                                      DelayText(GameDataMgr::GetIndemnificationTiem(), kHoursKey,
                                                                kMinutesKey)));
    if (UILabelGroupControl* value = lbValue.Get()) {
        value->SetText(platform::TextFormat::Format("+{0}", goldeValue));
    }
}

void Indemnification::Close(PopupStack&) {
    // Both flags are needed. On an unopened box buttonEnable is already true and isBackButtonState
    // refuses the key; during the second clip it is the other way round.
    if (isBackButtonState && buttonEnable) {
        ClickClose();
    }
}

void Indemnification::ClickClose() {
    if (!buttonEnable) {
        return;
    }
    LobbyMain* lobby = Lobby();
    if (lobby == nullptr) {
        platform::Log::Error("Reward box: no lobby to pay the gold into; the box stays");
        return;
    }
    // The take time goes into the same profile write as the gold, so the box is never paid twice.
    PlayerData& profile = GameDataMgr::playerData;
    profile.indemnificationTakeTicks = platform::LocalDateTime::Current().NowTicks();
    profile.indemnificationCount += 1;
    lobby->SetGold(lobby->Gold() + goldeValue);

    if (platform::ParticleSystem* effect = particle.Get()) {
        effect->Stop();
    }
    SetActive(goBox, false);
    SetActive(goResult, false);
    lobby->ClickIndemnificationClose();
    isBackButtonState = false;
    // The take time was stamped above, so this normally finds a full wait and switches the lobby
    // to its countdown. Called before the stamp, it would open another box.
    lobby->CheckIndemnification();
    AnalyticsEvents::RewardBoxClaimed(goldeValue);
}

void Indemnification::ReadFields(const platform::FieldReader& fields) {
    LobbyMono::ReadFields(fields);
    fields.Read("lobbyMain", lobbyMain);
    fields.Read("goBox", goBox);
    fields.Read("goResult", goResult);
    fields.Read("goButton", goButton);
    fields.Read("spCloseBox", spCloseBox);
    fields.Read("spOpenBox", spOpenBox);
    fields.Read("lbIndemnificationTime", lbIndemnificationTime);
    fields.Read("lbValue", lbValue);
    fields.Read("anim", anim);
    fields.Read("particle", particle);
    fields.Read("backLobbyLabel", backLobbyLabel);
}

}  // namespace game
