/*
 * Shows a full-screen placeholder while the local ad service reports a video as showing. Sync is
 * the way in: it removes the view when nothing is showing, builds the nodes if they are missing,
 * then refreshes texts, colour, bar and button position from the service's state. The close button
 * works the other way and tells the service to close; the view goes at a later Sync, once the
 * service no longer reports it as showing.
 */
#include "platform/desktop/AdPlaceholderView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/desktop/OverlayWidgets.h"
#include "platform/sdk/LocalRewardedVideoAd.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

#include <cmath>
#include <string>

namespace platform {
namespace {

const Color kScreen(0.03f, 0.03f, 0.06f, 1.0f);
const Color kEarned(0.45f, 0.9f, 0.45f);
constexpr int kBarWidth = 640;
constexpr int kBarHeight = 28;
constexpr int kCloseSize = 80;

// Looks the service up at the click instead of keeping a pointer from when the button was built,
// and does nothing if it is gone by then.
void CloseVideo() {
    if (LocalRewardedVideoAd* ads = AdPlaceholderView::Service()) {
        ads->ClosePlaceholder();
    }
}

}  // namespace

LocalRewardedVideoAd* AdPlaceholderView::Service() {
    // The cast gives null when the current service is of another type; Wanted and CloseVideo both
    // check for that.
    return dynamic_cast<LocalRewardedVideoAd*>(&RewardedVideoAd::Current());
}

bool AdPlaceholderView::Wanted(const LocalRewardedVideoAd* ads) {
    return ads != nullptr && ads->GetPlaceholder().showing;
}

void AdPlaceholderView::Sync(Transform& root, const Vector2& halfScreen, const LocalRewardedVideoAd* ads) {
    if (!Wanted(ads)) {
        OverlayWidgets::Remove(view);
        return;
    }
    if (!view) {
        Build(root);
    }
    // In the top right corner of the window as it is now.
    const float inset = static_cast<float>(kCloseSize);
    // Set on each call so the button follows a resized window: a halfScreen of 960 by 540 puts it
    // at 880, 460.
    closeButton->SetLocalPosition(Vector3(halfScreen.x - inset, halfScreen.y - inset, 0.0f));
    const LocalRewardedVideoAd::Placeholder& placeholder = ads->GetPlaceholder();
    // Rounded up, so 0.2 seconds left still reads 1.
    const int seconds = static_cast<int>(std::ceil(placeholder.secondsLeft));
    countdown->SetText(placeholder.rewardEarned ? "\u2713" : std::to_string(seconds));
    countdown->color = placeholder.rewardEarned ? kEarned : Color::White();
    hint->SetText(placeholder.rewardEarned ? "Reward earned: close the video to go back"
                                           : "Reward in " + std::to_string(seconds) + " s; closing now earns nothing");
    // The part already played: 7.5 seconds left of 30 gives 0.75. A length of zero counts as fully
    // played, which avoids a division by zero.
    const float played = placeholder.length > 0.0f ? 1.0f - placeholder.secondsLeft / placeholder.length : 1.0f;
    progress->SetFillAmount(played);
}

void AdPlaceholderView::Build(Transform& root) {
    GameObject& node = OverlayWidgets::Node(root, std::string(kName), 0.0f, 0.0f);
    view = node;
    Transform& parent = node.GetTransform();
    OverlayWidgets::AddBackdrop(parent, kScreen, kDepth);
    OverlayWidgets::AddLabel(parent, "Title", "Rewarded video", 0.0f, 160.0f, 44, kDepth + 1);
    countdown = OverlayWidgets::AddLabel(parent, "Countdown", "", 0.0f, 20.0f, 140, kDepth + 1);
    OverlayWidgets::AddSprite(parent, "Bar", "UI_HP_BAR_BG", 0.0f, -110.0f, kBarWidth, kBarHeight, kDepth + 1);
    Sprite& fill = OverlayWidgets::AddSprite(parent, "Played", "UI_HP_BAR", 0.0f, -110.0f, kBarWidth, kBarHeight, kDepth + 2,
                                             Color(1.0f, 0.82f, 0.22f));
    fill.type = Sprite::Type::Filled;
    fill.fillDirection = Sprite::FillDirection::Horizontal;
    progress = fill;
    hint = OverlayWidgets::AddLabel(parent, "Hint", "", 0.0f, -180.0f, 30, kDepth + 1, Color(0.8f, 0.82f, 0.9f));
    // The position 0, 0 is temporary: Sync moves the button to the corner in the same call that
    // builds it.
    closeButton = OverlayWidgets::AddButton(parent, "Close", "UI_BTN_CLOSE", "", 0.0f, 0.0f, kCloseSize, kCloseSize, kDepth + 3,
                                            CloseVideo)
                      .GetTransform();
}

}  // namespace platform
