/*
 * Waits for two consent answers that arrive as engine messages and then loads the logo scene.
 * Awake connects the message names to the methods before Start announces the wait. Each consent
 * sets its own flag and then runs the same check, so the answers may come in either order, and the
 * second one moves the scene on.
 */
#include "services/startup/AgreedTarvole.h"

#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/sdk/Process.h"

#include <any>
#include <string>

namespace game {
namespace {

// A message's text, or nothing when it came without one.
std::string_view TextOf(const platform::MessageArg& arg) {
    // The pointer form of any_cast gives null for another type instead of throwing. The returned
    // view points into arg's string and is valid only as long as arg is.
    if (const auto* text = std::any_cast<std::string>(&arg)) {
        return *text;
    }
    return {};
}

}  // namespace

void AgreedTarvole::Awake() {
    RegisterMessage("agreedPersonSuccess", [this](const platform::MessageArg& arg) { agreedPersonSuccess(TextOf(arg)); });
    RegisterMessage("agreedUseSuccess", [this](const platform::MessageArg& arg) { agreedUseSuccess(TextOf(arg)); });
    RegisterMessage("quitApp", [this] { quitApp(); });
    RegisterMessage("nextSceneStart", [this] { nextSceneStart(); });
    RegisterMessage("nextScene", [this] { nextScene(); });
}

void AgreedTarvole::Start() {
    callAgreePopup();
}

void AgreedTarvole::callAgreePopup() {
    // The popup is the phone's; this platform has none, so the answers can only come by message.
    platform::Log::Warningf("AgreedTarvole: no native consent popup ({}) here; waiting for its answers by message",
                            kNativePopupClass);
}

void AgreedTarvole::agreedPersonSuccess(std::string_view) {
    agreedPerson = true;
    MoveOnOnceBothAgreed();
}

void AgreedTarvole::agreedUseSuccess(std::string_view) {
    agreedUse = true;
    MoveOnOnceBothAgreed();
}

// Called after each answer: with one flag set it returns and leaves the rest to the other answer.
void AgreedTarvole::MoveOnOnceBothAgreed() {
    if (!agreedPerson || !agreedUse) {
        return;
    }
    if (isLoadMoregames) {
        nextSceneStart();
    } else {
        nextScene();
    }
}

void AgreedTarvole::quitApp() {
    platform::Log::Info("more quit app");
    platform::Process::Current().Kill();
}

// Returns at once; the wait runs in a coroutine of this component, which then calls nextScene.
void AgreedTarvole::nextSceneStart() {
    StartCoroutine(NextSceneAfterWait());
}

platform::Routine AgreedTarvole::NextSceneAfterWait() {
    co_await platform::WaitForSeconds{kMoreGamesWait};
    nextScene();
}

void AgreedTarvole::nextScene() {
    platform::Engine::Current().LoadScene(kLogoScene);
}

// The consent flags are not read from the scene, so they start as false.
void AgreedTarvole::ReadFields(const platform::FieldReader& fields) {
    fields.Read("isLoadMoregames", isLoadMoregames);
}

}  // namespace game
