/*
 * Deactivates the object it sits on at Awake unless the device language is Korean.
 */
#include "lobby/options/UIGameLevel.h"

#include "foundation/common/Common.h"
#include "platform/core/GameObject.h"

namespace game {

void UIGameLevel::Awake() {
    if (Common::GetDeviceLang() != LanguageType::Korean) {
        GetGameObject().SetActive(false);
    }
}

}  // namespace game
