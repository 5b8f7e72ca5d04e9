/*
 * Shows one shared message box through static calls that forward to the registered instance. Each
 * show resets the buttons, fills one of two labels, attaches the new handlers and puts the box on
 * its screen's popup stack; a show over an open box replaces the content without a second push.
 * HideBox undoes this, and showCount lets Close notice a show made from inside a handler.
 */
#include "foundation/ui/LobbyPopup.h"

#include "foundation/ui/PopupStack.h"
#include "foundation/ui/WidgetRefs.h"
#include "platform/assets/FieldReader.h"

namespace game {
namespace {

using namespace widget_refs;

template <typename T>
void SetObjectActive(const platform::Ref<T>& component, bool active) {
    if (T* target = component.Get()) {
        target->GetGameObject().SetActive(active);
    }
}

}  // namespace

void LobbyPopup::Awake() {
    _instance = platform::Ref<LobbyPopup>(this);
}

void LobbyPopup::Start() {
    // Clears whatever the scene attached; nothing is on the stack yet.
    HideBox();
}

void LobbyPopup::SetAcceptPopup(std::string_view content, Handler cbAccept, std::string_view spriteName) {
    // With no registered box the call does nothing, and cbAccept never runs.
    if (LobbyPopup* box = _instance.Get()) {
        box->ShowAccept(content, std::move(cbAccept), spriteName);
    }
}

void LobbyPopup::SetChoosePopup(std::string_view content, Handler cbAccept, Handler cbCancel) {
    if (LobbyPopup* box = _instance.Get()) {
        box->ShowChoose(content, std::move(cbAccept), std::move(cbCancel));
    }
}

void LobbyPopup::Hide() {
    if (LobbyPopup* box = _instance.Get()) {
        box->HideBox();
    }
}

void LobbyPopup::ResetButtons() {
    Empty(btChooseAccept);
    Empty(btChooseCancel);
    Empty(btAccept);
    SetActive(goChoose, false);
    SetActive(goAccept, false);
}

void LobbyPopup::ShowAccept(std::string_view content, Handler cbAccept, std::string_view spriteName) {
    // The handlers of a box still on display must go first; otherwise an old question's Cancel
    // would stay attached behind a notice and Close would run it.
    ResetButtons();
    const bool withIcon = !spriteName.empty();
    SetObjectActive(lbContentIcon, withIcon);
    SetObjectActive(lbContent, !withIcon);
    if (withIcon) {
        if (platform::Sprite* icon = contentIcon.Get()) {
            icon->spriteName = std::string(spriteName);
        }
        SetText(lbContentIcon, content);
    } else {
        SetText(lbContent, content);
    }
    SetActive(goPopup, true);
    SetActive(goAccept, true);
    Attach(btAccept, std::move(cbAccept));
    ShowOnStack();
}

void LobbyPopup::ShowChoose(std::string_view content, Handler cbAccept, Handler cbCancel) {
    ResetButtons();
    SetObjectActive(lbContentIcon, false);
    SetObjectActive(lbContent, true);
    SetText(lbContent, content);
    SetActive(goPopup, true);
    SetActive(goChoose, true);
    Attach(btChooseAccept, std::move(cbAccept));
    Attach(btChooseCancel, std::move(cbCancel));
    ShowOnStack();
}

void LobbyPopup::ShowOnStack() {
    // Counted before the early return, so a box that replaces an open one counts as a new show
    // too.
    ++showCount;
    if (isShow) {
        return;
    }
    if (PopupStack* stack = Stack()) {
        stack->Push(*this);
    }
    isShow = true;
}

void LobbyPopup::HideBox() {
    ResetButtons();
    SetActive(goPopup, false);
    if (isShow) {
        // The box takes itself off, wherever it is, so a panel opened over it keeps its place.
        if (PopupStack* stack = Stack()) {
            stack->Remove(*this);
        }
    }
    isShow = false;
}

void LobbyPopup::Close(PopupStack&) {
    // A handler may answer by showing a new box; that box must survive this close.
    const int shownBefore = showCount;
    // ResetButtons leaves the other kind's buttons empty, so a notice has nothing on Cancel and a
    // question nothing on btAccept. If showCount is 4 and the OK handler shows a question, it
    // becomes 5, both checks below fail, and the new question stays open with its Cancel not run.
    Run(btAccept);
    if (showCount == shownBefore) {
        Run(btChooseCancel);
    }
    if (showCount == shownBefore) {
        HideBox();
    }
}

PopupStack* LobbyPopup::Stack() const {
    // The lobby wins when both references are set. With neither, the box still shows but sits on
    // no stack.
    if (LobbyMono* lobby = lobbyMain.Get()) {
        return lobby->OwnedPopupStack();
    }
    if (LobbyMono* ingame = ingameUIMgr.Get()) {
        return ingame->OwnedPopupStack();
    }
    return nullptr;
}

void LobbyPopup::ReadFields(const platform::FieldReader& fields) {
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
    fields.Read("lbContentIcon", lbContentIcon);
    fields.Read("contentIcon", contentIcon);
}

}  // namespace game
