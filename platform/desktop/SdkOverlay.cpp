#include "platform/desktop/SdkOverlay.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/desktop/OverlayWidgets.h"
#include "platform/sdk/LocalBilling.h"
#include "platform/sdk/LocalGameService.h"
#include "platform/sdk/LocalRewardedVideoAd.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"

namespace platform {
namespace {

// The services are the process's; the front end is there only while its engine is.
void SetPlayerAtScreen(bool present) {
    if (LocalRewardedVideoAd* video = AdPlaceholderView::Service()) {
        video->SetPlayerAtScreen(present);
    }
    if (LocalBilling* billing = PurchaseConfirmView::Service()) {
        billing->SetPlayerAtScreen(present);
    }
    if (LocalGameService* service = GameServiceView::Service()) {
        service->SetPlayerAtScreen(present);
    }
}

}  // namespace

// From the start, so a sign-in or purchase the first scene makes already waits for the player.
SdkOverlay::SdkOverlay() {
    SetPlayerAtScreen(true);
}

SdkOverlay::~SdkOverlay() {
    SetPlayerAtScreen(false);
}

void SdkOverlay::PollInput() {
    // Asked every frame: a test or the game may install another implementation at any time.
    SetPlayerAtScreen(true);
    const LocalRewardedVideoAd* video = AdPlaceholderView::Service();
    const LocalBilling* billing = PurchaseConfirmView::Service();
    const LocalGameService* service = GameServiceView::Service();
    if (!AdPlaceholderView::Wanted(video) && !PurchaseConfirmView::Wanted(billing) && !GameServiceView::Wanted(service)) {
        RemoveRoot();
        return;
    }
    Transform& overlay = Root();
    const UIRoot* uiRoot = overlay.GetGameObject().GetComponent<UIRoot>();
    ads.Sync(overlay, Vector2(uiRoot->ActiveWidth(), static_cast<float>(uiRoot->ActiveHeight())) * 0.5f, video);
    store.Sync(overlay, billing);
    games.Sync(overlay, service);
}

void SdkOverlay::Back() {
    if (LocalRewardedVideoAd* video = AdPlaceholderView::Service(); AdPlaceholderView::Wanted(video)) {
        video->ClosePlaceholder();
    } else if (LocalBilling* billing = PurchaseConfirmView::Service(); PurchaseConfirmView::Wanted(billing)) {
        billing->CancelConfirmation();
    } else if (LocalGameService* service = GameServiceView::Service(); GameServiceView::Wanted(service)) {
        service->CloseView();
    }
}

Transform& SdkOverlay::Root() {
    if (GameObject* existing = root.Get()) {
        // The game's touch lock switches every UI camera off; these screens stand above it.
        existing->GetComponentInChildren<UICamera>(true)->SetEnabled(true);
        return existing->GetTransform();
    }
    GameObject& made = Engine::Current().PersistentScene().CreateObject(std::string(kRootName));
    made.AddComponent<UIRoot>();
    made.AddComponent<Panel>().depth = kCameraDepth;
    UICamera& camera = OverlayWidgets::Node(made.GetTransform(), "Camera", 0.0f, 0.0f).AddComponent<UICamera>();
    camera.cameraDepth = kCameraDepth;
    camera.SetEnabled(true);   // also when made under the game's touch lock
    root = made;
    return made.GetTransform();
}

void SdkOverlay::RemoveRoot() {
    OverlayWidgets::Remove(root);
}

}  // namespace platform
