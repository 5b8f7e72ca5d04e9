#pragma once

#include "foundation/ui/LobbyMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

// The one message box of a scene: notices with an OK button (optionally with an icon) and
// questions with OK and Cancel. It sits on its screen's popup stack while shown.
class LobbyPopup : public LobbyMono {
public:
    using Handler = std::function<void()>;

    // The registered box of the current scene (the last one created).
    static inline platform::Ref<LobbyPopup> _instance;

    platform::Ref<LobbyMono>        lobbyMain;      // the lobby screen whose stack the box uses
    platform::Ref<LobbyMono>        ingameUIMgr;    // or the in-game screen's
    platform::Ref<platform::GameObject> goPopup;
    platform::Ref<platform::GameObject> goChoose;
    platform::Ref<platform::GameObject> goAccept;
    platform::Ref<platform::Button> btChooseAccept;
    platform::Ref<platform::Button> btChooseCancel;
    platform::Ref<platform::Button> btAccept;
    platform::Ref<platform::Label>  lbContent;
    platform::Ref<platform::Label>  lbContentIcon;
    platform::Ref<platform::Sprite> contentIcon;
    bool                            isShow = false;

    // The OK-only box; with a sprite name the text sits beside that icon.
    static void         SetAcceptPopup(std::string_view content, Handler cbAccept, std::string_view spriteName = {});
    // The OK/Cancel box.
    static void         SetChoosePopup(std::string_view content, Handler cbAccept, Handler cbCancel);
    static void         Hide();

    // The back key: OK on a notice, Cancel on a question, then the box closes.
    void                Close(PopupStack& popupMono) override;

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                Start() override;

private:
    void                ShowAccept(std::string_view content, Handler cbAccept, std::string_view spriteName);
    void                ShowChoose(std::string_view content, Handler cbAccept, Handler cbCancel);
    void                HideBox();
    // Empties all three buttons and hides both button groups, so each show starts clean.
    void                ResetButtons();
    void                ShowOnStack();
    PopupStack*         Stack() const;

    int                 showCount = 0;              // tells Close whether a handler showed a new box
};

}  // namespace game
