/*
 * Shows and hides the review box on behalf of static calls, which reach it through the shared
 * instance that Awake sets. Both setters go through Show, which fills in the text, activates the
 * wanted variant and puts the box on a popup stack; HideBox clears the buttons, hides everything
 * and takes the box off again. isShow keeps pushes and removals in pairs.
 */
#include "services/native/ReviewPopup.h"

#include "foundation/ui/PopupStack.h"
#include "foundation/ui/WidgetRefs.h"
#include "platform/assets/FieldReader.h"

#include <string>

namespace game {

using namespace widget_refs;

void ReviewPopup::Awake() {
    instance = platform::Ref<ReviewPopup>(this);
}

void ReviewPopup::Start() {
    HideBox();
}

void ReviewPopup::SetChoosePopup(std::string_view content, Handler cbAccept, Handler cbCancel) {
    if (ReviewPopup* box = instance.Get()) {
        box->Show(box->goChoose, content);
        Attach(box->btChooseAccept, std::move(cbAccept));
        Attach(box->btChooseCancel, std::move(cbCancel));
    }
}

void ReviewPopup::SetAcceptPopup(std::string_view content, Handler cbAccept) {
    if (ReviewPopup* box = instance.Get()) {
        box->Show(box->goAccept, content);
        Attach(box->btAccept, std::move(cbAccept));
    }
}

void ReviewPopup::Hide() {
    if (ReviewPopup* box = instance.Get()) {
        box->HideBox();
    }
}

void ReviewPopup::Show(const platform::Ref<platform::GameObject>& variant, std::string_view content) {
    if (platform::Label* label = lbContent.Get()) {
        label->SetText(std::string(content));
    }
    SetActive(goPopup, true);
    SetActive(variant, true);
    // A second Show while the box is open changes the text, but must not push the box twice.
    if (isShow) {
        return;
    }
    if (PopupStack* stack = Stack()) {
        stack->Push(*this);
    }
    isShow = true;
}

void ReviewPopup::HideBox() {
    Empty(btChooseAccept);
    Empty(btChooseCancel);
    Empty(btAccept);
    SetActive(goChoose, false);
    SetActive(goAccept, false);
    SetActive(goPopup, false);
    // A box that was not shown, as normally at Start, leaves the stack alone.
    if (isShow) {
        if (PopupStack* stack = Stack()) {
            stack->Remove(*this);
        }
    }
    isShow = false;
}

// Running both buttons works because HideBox empties them: one not set up since then has no
// handler to run. The handlers must run before HideBox, which would drop them.
void ReviewPopup::Close(PopupStack&) {
    Run(btAccept);
    Run(btChooseCancel);
    HideBox();
}

// The lobby wins when both references are set, even if it returns no stack. With neither, the box
// shows without being stacked.
PopupStack* ReviewPopup::Stack() const {
    if (LobbyMono* lobby = lobbyMain.Get()) {
        return lobby->OwnedPopupStack();
    }
    if (LobbyMono* ingame = ingameUIMgr.Get()) {
        return ingame->OwnedPopupStack();
    }
    return nullptr;
}

void ReviewPopup::ReadFields(const platform::FieldReader& fields) {
    LobbyMono::ReadFields(fields);
    fields.Read("lobbyMain", lobbyMain);
    fields.Read("ingameUIMgr", ingameUIMgr);
    fields.Read("goPopup", goPopup);
    fields.Read("goChoose", goChoose);
    fields.Read("goAccept", goAccept);
    fields.Read("btChooseAccept", btChooseAccept);
    fields.Read("btChooseCancel", btChooseCancel);
    fields.Read("btAccept", btAccept);
    fields.Read("lbContent", lbContent);
}

}  // namespace game
