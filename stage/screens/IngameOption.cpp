/*
 * Connects the pause panel's buttons to the stored options and applies each change at once. A
 * toggle flips its flag in GameDataMgr::optionData, rewrites its caption, changes the sound or
 * quality setting and repaints the button sprites. Start fills the texts, brings the sound in line
 * with the stored options and then deactivates the panel's object. Saving goes through
 * GameDataMgr, while hiding, loading and the end of the run are passed on to IngameUIMgr and
 * IngameMgr, which are looked up at the time of the click.
 */
#include "stage/screens/IngameOption.h"

#include "foundation/profile/GameDataMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/WidgetRefs.h"
#include "platform/assets/FieldReader.h"
#include "platform/audio/AudioSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/QualitySettings.h"
#include "services/ads/AdMobMediationManager.h"
#include "stage/hud/IngameUIMgr.h"
#include "stage/session/IngameMgr.h"

#include <utility>

namespace game {

using widget_refs::SetText;

void IngameOption::Awake() {
    RegisterEntries();
}

void IngameOption::RegisterEntries() {
    const std::pair<const char*, void (IngameOption::*)()> entries[] = {
        {"ClickShadowEffect", &IngameOption::ClickShadowEffect},
        {"ClickEffectSound", &IngameOption::ClickEffectSound},
        {"ClickEffectBackground", &IngameOption::ClickEffectBackground},
        {"ClickUserSaveButton", &IngameOption::ClickUserSaveButton},
        {"ClickExit", &IngameOption::ClickExit},
    };
    // The continue and load buttons act through the HUD, which owns the pause and the load.
    RegisterMessage("ClickOptionHide", [] {
        if (IngameUIMgr* hud = IngameUIMgr::Instance()) {
            hud->ClickOptionHide();
        }
    });
    RegisterMessage("ClickUserLoadButton", [] {
        if (IngameUIMgr* hud = IngameUIMgr::Instance()) {
            hud->ClickUserLoadButton();
        }
    });
    for (const auto& [name, entry] : entries) {
        // The member pointer is copied into the lambda, because the array it comes from is gone
        // once this method returns.
        RegisterMessage(name, [this, entry = entry] { (this->*entry)(); });
    }
}

void IngameOption::Start() {
    // The captions below come from the tables, so they are loaded first if nothing has done so
    // yet.
    if (!TableMgr::isLoad()) {
        TableMgr::LoadingTable();
    }
    SetText(lbShadowEffect, TableMgr::LocalizeString("RtCC"));
    SetText(lbEffectSound, TableMgr::LocalizeString("TNpg"));
    SetText(lbEffectBackground, TableMgr::LocalizeString("LjTH"));
    SetText(lbExit, TableMgr::LocalizeString("kIKj"));
    SetText(lbSave, TableMgr::LocalizeString("R30q"));
    SetText(lbLoad, TableMgr::LocalizeString("BgMG"));

    const OptionInfo& options = GameDataMgr::optionData;
    SetText(lbShadowEffectBt, OnOff(options.shadowEffect));
    SetText(lbEffectSountBt, OnOff(options.effectSound));
    SetText(lbEffectBackgroundBt, OnOff(options.backgroundSound));
    UpdateSavedDate();

    if (options.backgroundSound) {
        StartMusic();
    }
    // Runs only when effects are off, and takes the volume AudioSettings holds at this point; with
    // effects on, the sources keep their own volumes.
    if (!options.effectSound) {
        SetSceneSourceVolumes(platform::AudioSettings::EffectsVolume());
    }
    // Hidden only after the lines above have filled the panel and started the music.
    GetGameObject().SetActive(false);
    // An effects volume of 0 would contradict an option that is on, so it is raised to 1 here.
    if (options.effectSound && platform::AudioSettings::EffectsVolume() == 0.0f) {
        platform::AudioSettings::SetEffectsVolume(1.0f);
    }
}

// Does nothing without a source, and fetches kMusicClip only when the source has no clip, so music
// set in the scene is kept.
void IngameOption::StartMusic() const {
    platform::AudioSource* music = backgroundSound.Get();
    if (music == nullptr) {
        return;
    }
    if (!music->Clip()) {
        music->SetClip(ResourceMgr::GetSound(kMusicClip));
    }
    music->Play();
}

void IngameOption::OnEnable() {
    ShowToggleSprites();
}

// Tied to the panel being disabled rather than to one button, so each way of closing it also takes
// the banner down.
void IngameOption::OnDisable() {
    AdMobMediationManager::Instance().HideBanner();
}

void IngameOption::ShowToggleSprites() const {
    const OptionInfo& options = GameDataMgr::optionData;
    const std::pair<const platform::Ref<platform::Sprite>*, bool> toggles[] = {
        {&btShadowSetting, options.shadowEffect},
        {&btSoundEffect, options.effectSound},
        {&btSoundBackground, options.backgroundSound},
    };
    for (const auto& [sprite, on] : toggles) {
        if (platform::Sprite* background = sprite->Get()) {
            background->spriteName = std::string(on ? kOnSprite : kOffSprite);
        }
    }
}

void IngameOption::ClickShadowEffect() {
    bool& shadows = GameDataMgr::optionData.shadowEffect;
    shadows = !shadows;
    SetText(lbShadowEffectBt, OnOff(shadows));
    platform::QualitySettings::SetQualityLevel(shadows ? platform::QualitySettings::kShadowPreset
                                                              : platform::QualitySettings::kNoShadowPreset);
    ShowToggleSprites();
}

void IngameOption::ClickEffectSound() {
    bool& effects = GameDataMgr::optionData.effectSound;
    effects = !effects;
    SetText(lbEffectSountBt, OnOff(effects));
    const float volume = effects ? 1.0f : 0.0f;
    platform::AudioSettings::SetEffectsVolume(volume);
    // The global effects volume and each source's own volume are both set; switching on writes 1.0
    // over whatever volume a source had before.
    SetSceneSourceVolumes(volume);
    ShowToggleSprites();
}

void IngameOption::ClickEffectBackground() {
    bool& music = GameDataMgr::optionData.backgroundSound;
    music = !music;
    SetText(lbEffectBackgroundBt, OnOff(music));
    if (platform::AudioSource* source = backgroundSound.Get()) {
        if (!music) {
            source->Pause();
        } else if (source->IsPaused()) {
            // A paused source resumes at the place where it stopped, where Play would start the
            // clip again.
            source->UnPause();
        } else {
            // Reached when the source isn't paused, for example because the option was off in
            // Start and the music has not played yet.
            StartMusic();
        }
    }
    ShowToggleSprites();
}

void IngameOption::SetSceneSourceVolumes(float volume) const {
    for (platform::AudioSource* source : GetGameObject().GetScene().FindObjectsOfType<platform::AudioSource>(true)) {
        // Compared by name, so renaming that source in the scene would make the effects toggle
        // mute it too.
        if (source->Name() != kUiSourceName) {
            source->SetVolume(volume);
        }
    }
}

std::string_view IngameOption::OnOff(bool on) {
    return TableMgr::LocalizeString(on ? kOnKey : kOffKey);
}

void IngameOption::ClickUserSaveButton() {
    // Saved first, so that the date and the load button refreshed below reflect the new save.
    GameDataMgr::UserDirectSaveData();
    UpdateSavedDate();
}

void IngameOption::UpdateSavedDate() {
    const std::string date = GameDataMgr::GetUserDirectSaveDate();
    SetText(lbSavedDate, date);
    if (platform::Label* title = lbSavedTitle.Get()) {
        // An empty date hides the title; the load button depends on IsUserSaveData instead, not on
        // the date.
        title->GetGameObject().SetActive(!date.empty());
    }
    if (platform::GameObject* load = btLoad.Get()) {
        load->SetActive(GameDataMgr::IsUserSaveData());
    }
}

void IngameOption::ClickExit() {
    // Through the HUD, so the pause it holds ends with the panel.
    if (IngameUIMgr* hud = IngameUIMgr::Instance()) {
        hud->ClickOptionHide();
    }
    // Covers a scene without a HUD as well, and takes the panel away before the result is shown.
    GetGameObject().SetActive(false);
    if (IngameMgr* session = Session()) {
        session->ShowResult();
    }
}

IngameMgr* IngameOption::Session() const {
    // A session assigned in the scene wins over the global instance; the result can be null, so
    // callers check it.
    return ingameMgr ? ingameMgr.Get() : IngameMgr::_instance.Get();
}

void IngameOption::ReadFields(const platform::FieldReader& fields) {
    fields.Read("ingameMgr", ingameMgr);
    fields.Read("lbShadowEffectBt", lbShadowEffectBt);
    fields.Read("lbEffectSountBt", lbEffectSountBt);
    fields.Read("lbEffectBackgroundBt", lbEffectBackgroundBt);
    fields.Read("lbShadowEffect", lbShadowEffect);
    fields.Read("lbEffectSound", lbEffectSound);
    fields.Read("lbEffectBackground", lbEffectBackground);
    fields.Read("lbSave", lbSave);
    fields.Read("lbLoad", lbLoad);
    fields.Read("btLoad", btLoad);
    fields.Read("lbContinue", lbContinue);
    fields.Read("lbExit", lbExit);
    fields.Read("lbSavedDate", lbSavedDate);
    fields.Read("lbSavedTitle", lbSavedTitle);
    fields.Read("backgroundSound", backgroundSound);
    fields.Read("btShadowSetting", btShadowSetting);
    fields.Read("btSoundEffect", btSoundEffect);
    fields.Read("btSoundBackground", btSoundBackground);
}

}  // namespace game
