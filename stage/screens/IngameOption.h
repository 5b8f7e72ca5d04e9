#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

#include <string_view>

namespace game {

class IngameMgr;

// The pause panel of the game scene: the three option toggles (shadows, effect sound, music),
// the manual save with the date of the last one, and the exit that ends the run. The HUD opens
// and closes it and stops game time meanwhile; the options reach the store with the profile.
class IngameOption : public platform::Component {
public:
    static constexpr std::string_view kUiSourceName = "UI Ingame";  // the music's source, which effect sound never mutes
    static constexpr std::string_view kMusicClip = "BGM_Ingame";    // when the scene gives the source none
    static constexpr std::string_view kOnSprite = "UI_BTN_YELLOW";
    static constexpr std::string_view kOffSprite = "UI_BTN_B-GRAY";

    platform::Ref<IngameMgr>        ingameMgr;      // none: the scene's session
    platform::Ref<platform::Label>  lbShadowEffectBt;
    platform::Ref<platform::Label>  lbEffectSountBt;
    platform::Ref<platform::Label>  lbEffectBackgroundBt;
    platform::Ref<platform::Label>  lbShadowEffect;
    platform::Ref<platform::Label>  lbEffectSound;
    platform::Ref<platform::Label>  lbEffectBackground;
    platform::Ref<platform::Label>  lbSave;
    platform::Ref<platform::Label>  lbLoad;
    // Loads the manual slot through the HUD; shown only while there is a slot to load.
    platform::Ref<platform::GameObject> btLoad;
    platform::Ref<platform::Label>  lbContinue;
    platform::Ref<platform::Label>  lbExit;
    platform::Ref<platform::Label>  lbSavedDate;
    platform::Ref<platform::Label>  lbSavedTitle;
    platform::Ref<platform::AudioSource> backgroundSound;
    platform::Ref<platform::Sprite> btShadowSetting;
    platform::Ref<platform::Sprite> btSoundEffect;
    platform::Ref<platform::Sprite> btSoundBackground;

    // Bound to the panel's buttons.
    void                ClickShadowEffect();
    void                ClickEffectSound();
    void                ClickEffectBackground();
    void                ClickUserSaveButton();
    void                ClickExit();
    void                UpdateSavedDate();

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
    void                Start() override;
    void                OnEnable() override;
    void                OnDisable() override;

private:
    IngameMgr*          Session() const;
    void                RegisterEntries();
    void                StartMusic() const;
    void                ShowToggleSprites() const;
    // Every source of the scene but the interface's own gets this volume.
    void                SetSceneSourceVolumes(float volume) const;
    // "ON" or "OFF" in the player's language.
    static std::string_view OnOff(bool on);
    static constexpr std::string_view kOnKey = "uiON";
    static constexpr std::string_view kOffKey = "uiOF";
};

}  // namespace game
