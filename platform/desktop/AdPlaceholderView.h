#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

#include <string_view>

namespace platform {

class GameObject;
class Label;
class LocalRewardedVideoAd;
class Sprite;
class Transform;

// The local rewarded video on the desktop: a full-screen placeholder with the seconds left, a
// bar that fills as the video plays, and a close button (closing before the end earns nothing).
class AdPlaceholderView {
public:
    static constexpr std::string_view kName = "AdPlaceholder";
    static constexpr int kDepth = 300;

    // The installed rewarded video when it is this machine's own; otherwise none.
    static LocalRewardedVideoAd* Service();
    static bool         Wanted(const LocalRewardedVideoAd* ads);

    // Builds, updates or removes the view under the overlay's root as the video stands.
    // halfScreen: half the screen's width and height in the root's units.
    void                Sync(Transform& root, const Vector2& halfScreen, const LocalRewardedVideoAd* ads);

private:
    void                Build(Transform& root);

    Ref<GameObject>     view;
    Ref<Label>          countdown;
    Ref<Label>          hint;
    Ref<Sprite>         progress;
    Ref<Transform>      closeButton;
};

}  // namespace platform
