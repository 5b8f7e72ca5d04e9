/*
 * Waits out resetTime in a coroutine, then starts a fade that is given this object and a message
 * name. The handler for that message loads the lobby scene.
 */
#include "combat/testscene/PlayerDead.h"

#include "platform/assets/FieldReader.h"

#include "foundation/ui/UIFadeInOut.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/time/Routine.h"

namespace game {

void PlayerDead::ReadFields(const platform::FieldReader& fields) {
    fields.Read("resetTime", resetTime);
}

void PlayerDead::Awake() {
    // The name must match the one WaitAndFade passes to FadeIn. Registering in Awake has it ready
    // before a fade can send it.
    RegisterMessage("Lobby", [this] { Lobby(); });
}

void PlayerDead::Player_Dead() {
    StartCoroutine(WaitAndFade());
}

platform::Routine PlayerDead::WaitAndFade() {
    co_await platform::WaitForSeconds{resetTime};
    UIFadeInOut::FadeIn(&GetGameObject(), "Lobby", kFadeTime, kFadeTime, false, false);
}

void PlayerDead::Lobby() {
    platform::Engine::Current().LoadScene(kLobbyBuildIndex);
}

}  // namespace game
