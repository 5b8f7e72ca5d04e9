#pragma once

#include "foundation/ui/PopupStack.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/time/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIRoot.h"
#include "services/startup/IntroMono.h"

#include <cstdint>

namespace game {

class GDPRController;

// Drives the consent scene: brings up the device information, the tables, the saved data and
// the display language, fades the company logo in and out, asks Korean devices for their two
// privacy consents, runs the privacy-consent check and then loads the logo scene.
class AgreedTarvoleNew : public IntroMono {
public:
    static constexpr int   kLogoScene = 1;
    static constexpr float kNotchOffset = -100.0f;  // pixels the top-right corner moves in

    platform::Ref<platform::UIRoot>     uiRoot;
    platform::Ref<platform::Label>      versionLabel;
    platform::Ref<platform::UIAnchor>   topRightAnchor;
    platform::Ref<platform::Texture>    tarvoleCI;
    platform::Ref<platform::Sprite>     tarvoleCI_BG;
    platform::Ref<platform::GameObject> loadingUI;
    platform::Ref<platform::GameObject> applyTextDialog;
    platform::Ref<platform::GameObject> leftSelected;
    platform::Ref<platform::GameObject> rightSelected;
    platform::Ref<GDPRController>       gdprController;
    PopupStack                          popupMono;
    platform::Ref<platform::GameObject> quit;
    platform::Color     color{1.0f, 1.0f, 1.0f, 0.0f};
    float               showTiem = 0.3f;
    float               fadeInTime = 1.0f;
    float               fadeOutTime = 1.0f;
    platform::Color     backgroundFadeOutColor{1.0f, 1.0f, 1.0f, 0.0f};
    float               backgroundFadeOutTime = 1.0f;
    bool                isLeftEnable = false;
    bool                isRightEnable = false;
    float               defaultWidth = 0.0f;
    float               defaultHeight = 0.0f;

    PopupStack*         OwnedPopupStack() override { return &popupMono; }
    // The scene root at the bottom of the stack: toggles the quit panel.
    void                Close(PopupStack& stack) override;
    void                ClickQuitClose();
    void                OnApplyPrivateLeft();
    void                OnApplyPrivateRight();
    void                OnCheckGDPR();
    void                OnAgreeGDPR();
    void                SetLanguages();
    void                OnResetScreen();

    // The fit rule: wider than 16:9 fits the height, otherwise the width.
    static bool         FitsHeight(int width, int height);

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                Start() override;
    void                Update() override;
    void                OnApplicationFocus(bool focused) override;

private:
    platform::Routine   AgreeStart();
    platform::Routine   FadeCompanyLogo();
    platform::Routine   FadeBackground();
    void                ApplyFit();
    // A foldable's or a desktop window's screen that changed size since the last fit is fitted again.
    void                FollowScreenSize();
    void                StoreApplyPrivateWhenBothOn();
    void                HandleBackKey();
    void                LoadLogoScene();

    std::uint64_t       seenBackReleases = 0;
    bool                leaving = false;
};

}  // namespace game
