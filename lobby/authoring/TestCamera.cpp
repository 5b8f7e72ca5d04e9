/*
 * Polls two keys each frame and sends the linked camera a scroll amount; without a camera it
 * neither logs nor scrolls.
 */
#include "lobby/authoring/TestCamera.h"

#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"

namespace game {

void TestCamera::Update() {
    platform::DraggableCamera* camera = draggableCamera.Get();
    if (camera == nullptr) {
        return;
    }
    // Read once per frame, so both keys work from the same factor: at 0.5 they send 0.6 and 0.4.
    const float factor = camera->scrollWheelFactor;
    platform::Log::Infof("{}", factor);
    if (platform::Input::GetKeyDown(platform::Key::A)) {
        camera->Scroll(factor + kStep);
    }
    if (platform::Input::GetKeyDown(platform::Key::S)) {
        camera->Scroll(factor - kStep);
    }
}

void TestCamera::ReadFields(const platform::FieldReader& fields) {
    fields.Read("draggableCamera", draggableCamera);
}

}  // namespace game
