#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/desktop/AdPlaceholderView.h"
#include "platform/desktop/GameServiceView.h"
#include "platform/desktop/PurchaseConfirmView.h"

#include <string_view>

namespace platform {

class GameObject;

// The screens this machine's SDKs would show on a phone: the rewarded video, the store's
// confirmation and the game service's views. It tells the local implementations that a player
// is at the screen (so they wait for one instead of answering by their settings), and while one
// of them has something to show it draws that in a UI tree of its own above the game's, kept in
// the persistent scene only for as long as something shows.
class SdkOverlay final : public EngineSystem {
public:
    static constexpr std::string_view kRootName = "SDK Overlay";
    static constexpr int kCameraDepth = 1000;

                        SdkOverlay();
                        ~SdkOverlay() override;

    void                PollInput() override;

    // Something of an SDK is on the screen.
    bool                Showing() const { return root.IsAlive(); }
    // The back key while something shows: the topmost view closes (the video without its
    // reward if it has not earned it, the purchase and the sign-in called off).
    void                Back();

private:
    Transform&          Root();
    void                RemoveRoot();

    Ref<GameObject>     root;
    AdPlaceholderView   ads;
    PurchaseConfirmView store;
    GameServiceView     games;
};

}  // namespace platform
