#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace game {

class PopupStack;

// Base of every panel the back key can close. The back key calls Close on the top of the
// screen's popup stack; by default that presses the panel's own close button.
class LobbyMono : public platform::Component {
public:
    platform::Ref<platform::Button> btClose;

    // Runs btClose's press handlers as a press would; the stack is left to those handlers.
    virtual void        Close(PopupStack& popupMono);
    // The popup stack this panel owns: the lobby screen and the in-game HUD each own one.
    virtual PopupStack* OwnedPopupStack() { return nullptr; }

    void                ReadFields(const platform::FieldReader& fields) override;
};

}  // namespace game
