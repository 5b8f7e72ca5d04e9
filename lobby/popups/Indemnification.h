#pragma once

#include "foundation/ui/LobbyMono.h"
#include "foundation/ui/UILabelGroupControl.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/time/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

#include <string_view>

namespace game {

class LobbyMain;

// The free gold box the lobby offers every ten minutes: a closed box to open, an opening
// animation, then the amount and a collect button. Presses and the back key wait for the
// animation; the back key collects only once the amount shows.
class Indemnification : public LobbyMono {
public:
    static constexpr std::string_view kFadeInClip = "IndemnificationFadeIn";
    static constexpr std::string_view kFadeOutClip = "IndemnificationFadeOut";
    static constexpr std::string_view kResultSound = "UI_charget";
    static constexpr std::string_view kNextBoxKey = "Qzv5";
    static constexpr std::string_view kHoursKey = "h07b";
    static constexpr std::string_view kMinutesKey = "ndQn";
    static constexpr std::string_view kCollectKey = "deEX";
    static constexpr float kSettleSeconds = 1.0f;

    platform::Ref<LobbyMain>            lobbyMain;
    platform::Ref<platform::GameObject> goBox;
    platform::Ref<platform::GameObject> goResult;
    platform::Ref<platform::GameObject> goButton;
    platform::Ref<platform::Sprite>     spCloseBox;
    platform::Ref<platform::Sprite>     spOpenBox;
    platform::Ref<platform::Label>      lbIndemnificationTime;
    platform::Ref<UILabelGroupControl>  lbValue;
    platform::Ref<platform::Animation>  anim;
    platform::Ref<platform::ParticleSystem> particle;
    platform::Ref<platform::Label>      backLobbyLabel;
    bool                buttonEnable = true;
    int                 goldeValue = 0;
    bool                isBackButtonState = false;

    // A closed box holding goldeValue gold.
    void                ShowBox(int goldeValue);
    // Bound to the box and its open button.
    void                ClickBox();
    // Bound to the collect button: pays the gold and starts the next wait.
    void                ClickClose();
    // The back key.
    void                Close(PopupStack& popupMono) override;
    void                SetResult();

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
    void                OnEnable() override;

private:
    platform::Routine   OpenRoutine();
    platform::Routine   PlayToEnd(std::string_view clip);
    LobbyMain*          Lobby() const;
};

}  // namespace game
