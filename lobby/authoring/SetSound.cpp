/*
 * Adds a click handler to the buttons of an object tree in the first update that finds the flag
 * set.
 */
#include "lobby/authoring/SetSound.h"

#include "platform/assets/FieldReader.h"
#include "platform/audio/UISoundPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace game {

void SetSound::ReadFields(const platform::FieldReader& fields) {
    fields.Read("targetSound", targetSound);
    fields.Read("setSound", setSound);
}

void SetSound::Update() {
    if (!setSound) {
        return;
    }
    if (!targetSound.empty()) {
        for (platform::Button* button : GetGameObject().GetComponentsInChildren<platform::Button>(true)) {
            // The handler holds its own copy of the name, so changing targetSound later does not
            // alter buttons already wired.
            button->onClick.Add([clip = targetSound] { platform::UISoundPlayer::Play(clip); });
        }
    }
    // Handlers are added, not replaced, so a flag left set would wire another one every frame.
    setSound = false;
}

}  // namespace game
