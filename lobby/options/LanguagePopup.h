#pragma once

#include "foundation/ui/LobbyMono.h"
#include "foundation/ui/UILabelGroupControl.h"
#include "platform/assets/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/ui/Table.h"

#include <string>
#include <string_view>

namespace game {

class LanguageButton;

// The list of the 16 display languages, one button each, opened over the options panel.
class LanguagePopup : public LobbyMono {
public:
    static constexpr std::string_view kTitleKey = "LI5i";

    platform::PrefabRef                 languageButton;
    platform::Ref<UILabelGroupControl>  title;
    platform::Ref<platform::Table>      tfList;
    bool                isStart = false;

    // A button under tfList that shows the name and, when clicked, sends the operation
    // callbackFuntion to targetMono's object with the button itself as its argument.
    LanguageButton*     CreateButton(std::string_view name, int code, platform::Component& targetMono,
                                     std::string callbackFuntion, bool isCheck);
    void                Realignment();
    // Moves the check to the button of the language in use: buttons are made once per lobby, the
    // language changes under them.
    void                CheckLanguage(int code);
    // Hides the list and takes it off the stack.
    void                Close(PopupStack& popupMono) override;
    // Hides the list only.
    void                OnClickClose();

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Start() override;
    void                OnEnable() override;

private:
    void                ShowTitle();
};

}  // namespace game
