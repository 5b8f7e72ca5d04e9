/*
 * Slides a lobby button between a shown and a hidden position and, for the video button, runs a
 * rewarded video request. Awake records the placed position and parks the button to the side; Show
 * and Hide flip isShow and start a tween, whose end lets MoveFinish set the collider from that
 * flag. ShowAds stores the caller's handler, and the video result returns through a coroutine that
 * calls the handler and then hides the button.
 */
#include "lobby/LobbyEventButton.h"

#include "foundation/table/TableMgr.h"
#include "foundation/ui/UILoading.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/NetworkReachability.h"
#include "platform/ui/TweenPosition.h"
#include "services/ads/ADCheckPopUp.h"
#include "services/ads/AdMobMediationManager.h"

#include <utility>

namespace game {
namespace {

// Does nothing when no popup instance exists, so callers need no check of their own.
void ShowNotice(std::string_view key) {
    if (ADCheckPopUp* popup = ADCheckPopUp::instance.Get()) {
        popup->showPopup(TableMgr::LocalizeString(key));
    }
}

}  // namespace

void LobbyEventButton::Awake() {
    if (!widget) {
        widget = GetComponent<platform::Widget>();
    }
    if (!boxCollider2D) {
        boxCollider2D = GetComponent<platform::BoxCollider2D>();
    }
    if (platform::BoxCollider2D* collider = boxCollider2D.Get()) {
        collider->SetEnabled(false);
    }
    isShow = false;
    if (platform::Widget* own = widget.Get()) {
        platform::Transform& placement = own->GetTransform();
        // Read before the button is moved, because both ends of every later slide are computed
        // from this value.
        shownPosition = placement.LocalPosition();
        placement.SetLocalPosition(HiddenPosition());
    }
}

platform::Vector3 LobbyEventButton::HiddenPosition() const {
    // With the default offset of 330, a button placed at x = 200 hides at x = 530.
    return shownPosition + platform::Vector3(showRandomMachine, 0.0f, 0.0f);
}

void LobbyEventButton::Slide(const platform::Vector3& to) {
    platform::Widget* own = widget.Get();
    if (own == nullptr) {
        return;
    }
    platform::GameObject& object = own->GetGameObject();
    platform::TweenPosition& tween = platform::TweenPosition::Begin(object, kSlideSeconds, to);
    tween.method = platform::EaseMethod::EaseOut;
    // Begin may hand back a tween that already ran on this object, so old handlers are dropped and
    // a single one remains.
    tween.onFinished.Clear();
    // The reference is tested when the slide ends, so a button that is gone by then is not called.
    const platform::Ref<LobbyEventButton> self(this);
    tween.onFinished.Add([self] {
        if (self) {
            self->MoveFinish();
        }
    });
}

void LobbyEventButton::Show() {
    if (isShow) {
        return;
    }
    isShow = true;
    Slide(shownPosition);
}

void LobbyEventButton::Hide() {
    if (!isShow) {
        return;
    }
    if (platform::BoxCollider2D* collider = boxCollider2D.Get()) {
        // Switched off before the slide starts, so the button takes no presses on its way out.
        collider->SetEnabled(false);
    }
    isShow = false;
    Slide(HiddenPosition());
}

void LobbyEventButton::MoveFinish() {
    if (platform::BoxCollider2D* collider = boxCollider2D.Get()) {
        // Uses the current isShow, not the direction of the finished tween, so after quick Show
        // and Hide calls the latest one decides.
        collider->SetEnabled(isShow);
    }
}

// On either early return the callback is dropped uncalled and the button stays in place, so the
// player can press again.
void LobbyEventButton::ShowAds(ResultCallback callback) {
    if (!platform::NetworkReachability::Current().IsReachable()) {
        ShowNotice(kNoNetworkKey);
        return;
    }
    AdMobMediationManager& ads = AdMobMediationManager::Instance();
    if (!ads.CheckLoadReward()) {
        ShowNotice(kNoVideoKey);
        // Requests a video now so that a later press may find one loaded.
        ads.LoadRewarded();
        return;
    }
    resultCallback = std::move(callback);
    // Stays up until DeliverResult hides it, after the settle wait.
    UILoading::Show();
    const platform::Ref<LobbyEventButton> self(this);
    ads.ShowRewardBasedVideo(
        [self](AdsResult result, const std::string&) {
            if (self) {
                self->OnVideoResult(result);
            }
        },
        [] {});
}

void LobbyEventButton::OnVideoResult(AdsResult result) {
    StartCoroutine(DeliverResult(result == AdsResult::Rewarded));
}

platform::Routine LobbyEventButton::DeliverResult(bool success) {
    co_await AdMobMediationManager::RewardSettleWait();
    UILoading::Hide();
    // One attempt per lobby visit: the button leaves whatever the outcome. A failure keeps the
    // callback, since a video that opens late may still earn its reward.
    const ResultCallback callback = success ? std::exchange(resultCallback, nullptr) : resultCallback;
    if (callback) {
        callback(success);
    }
    Hide();
}

// Awake already uses showRandomMachine to place the button, so a value read later would affect
// only the slides that follow.
void LobbyEventButton::ReadFields(const platform::FieldReader& fields) {
    fields.Read("widget", widget);
    fields.Read("boxCollider2D", boxCollider2D);
    fields.Read("showRandomMachine", showRandomMachine);
}

}  // namespace game
