/*
 * Runs a one-button notice as a shared object. Waking publishes it through a static reference and
 * hides it, showPopup fills and reveals it, and OnClick or ClosePopup hides it again.
 */
#include "services/ads/ADCheckPopUp.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"

#include <string>
#include <utility>

namespace game {

void ADCheckPopUp::Awake() {
    instance = platform::Ref<ADCheckPopUp>(this);
    // The OK button names this entry.
    RegisterMessage("OnClick", [this] { OnClick(); });
    GetGameObject().SetActive(false);
}

void ADCheckPopUp::showPopup(std::string_view desc, Callback onOk) {
    if (platform::Label* label = descLebel.Get()) {
        label->SetText(std::string(desc));
    }
    callback = std::move(onOk);
    GetGameObject().SetActive(true);
}

void ADCheckPopUp::OnClick() {
    // The callback is taken out before it runs, so a second click finds nothing to call.
    if (const Callback onOk = std::exchange(callback, nullptr)) {
        onOk();
    }
    GetGameObject().SetActive(false);
}

void ADCheckPopUp::ClosePopup() {
    GetGameObject().SetActive(false);
}

bool ADCheckPopUp::IsShown() const {
    return GetGameObject().ActiveSelf();
}

void ADCheckPopUp::ReadFields(const platform::FieldReader& fields) {
    fields.Read("descLebel", descLebel);
}

}  // namespace game
