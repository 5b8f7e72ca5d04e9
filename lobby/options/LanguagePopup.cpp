/*
 * Builds the language list from a button template, one entry per call, and keeps the entries'
 * checks in step with the language in use. A click is not handled here: the entry sends the
 * operation named by its creator to the creator's object, with itself as the argument. Entries are
 * created first and laid out afterwards by one Realignment call. The heading is looked up in Start
 * and again whenever the list is enabled after that.
 */
#include "lobby/options/LanguagePopup.h"

#include "foundation/table/TableMgr.h"
#include "foundation/ui/PopupStack.h"
#include "lobby/options/LanguageButton.h"
#include "platform/assets/FieldReader.h"
#include "platform/assets/Instantiate.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"

#include <utility>

namespace game {

LanguageButton* LanguagePopup::CreateButton(std::string_view name, int code, platform::Component& targetMono,
                                            std::string callbackFuntion, bool isCheck) {
    platform::Table* list = tfList.Get();
    if (!languageButton || list == nullptr) {
        platform::Log::Error("LanguagePopup: no button template or list to put the languages in");
        return nullptr;
    }
    platform::GameObject* created = platform::Instantiate(*languageButton, &list->GetTransform());
    LanguageButton* entry = created != nullptr ? created->GetComponent<LanguageButton>() : nullptr;
    if (entry == nullptr) {
        platform::Log::Error("LanguagePopup: the button template has no LanguageButton");
        return nullptr;
    }
    created->SetName(std::string(name));
    if (platform::Label* label = entry->lbLanguage.Get()) {
        label->SetText(std::string(name));
    }
    // CheckLanguage compares this code later, so an entry left at the default 0 would be checked
    // as language 0.
    entry->languageCode(code);
    if (platform::Toggle* check = entry->toggle.Get()) {
        check->Set(isCheck, false);
    }
    if (platform::Button* button = entry->button.Get()) {
        // Held as references and tested on each click, since either object may be gone by then;
        // the click then does nothing.
        const platform::Ref<platform::GameObject> target(targetMono.GetGameObject());
        const platform::Ref<LanguageButton> self(entry);
        button->onClick.Add([target, self, operation = std::move(callbackFuntion)] {
            if (target && self) {
                target->SendMessage(operation, self);
            }
        });
    }
    return entry;
}

void LanguagePopup::Realignment() {
    if (platform::Table* list = tfList.Get()) {
        list->Reposition();
    }
}

void LanguagePopup::CheckLanguage(int code) {
    const platform::Table* list = tfList.Get();
    if (list == nullptr) {
        return;
    }
    for (LanguageButton* entry : list->GetGameObject().GetComponentsInChildren<LanguageButton>(true)) {
        if (platform::Toggle* check = entry->toggle.Get()) {
            // Sets both ways, so the old check goes off as the new one goes on: with code 2, the
            // entry holding 2 gets true and the others false.
            check->Set(entry->languageCode() == code, false);
        }
    }
}

void LanguagePopup::Close(PopupStack& popupMono) {
    GetGameObject().SetActive(false);
    popupMono.Remove(*this);
}

void LanguagePopup::OnClickClose() {
    GetGameObject().SetActive(false);
}

void LanguagePopup::Start() {
    isStart = true;
    // The options panel may hide the list before its first frame; its first showing is this one.
    ShowTitle();
}

void LanguagePopup::OnEnable() {
    // An enabling before Start is skipped, because Start writes the heading itself.
    if (isStart) {
        ShowTitle();
    }
}

void LanguagePopup::ShowTitle() {
    if (UILabelGroupControl* heading = title.Get()) {
        heading->SetText(TableMgr::LocalizeString(kTitleKey));
    }
}

void LanguagePopup::ReadFields(const platform::FieldReader& fields) {
    LobbyMono::ReadFields(fields);
    fields.Read("languageButton", languageButton);
    fields.Read("title", title);
    fields.Read("tfList", tfList);
    RegisterMessage("OnClickClose", [this] { OnClickClose(); });
}

}  // namespace game
