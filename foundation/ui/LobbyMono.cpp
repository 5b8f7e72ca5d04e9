/*
 * Closes a panel by running the handlers of its own close button; with no button set, nothing
 * happens.
 */
#include "foundation/ui/LobbyMono.h"

#include "foundation/ui/PopupStack.h"
#include "platform/assets/FieldReader.h"

namespace game {

void LobbyMono::Close(PopupStack&) {
    if (platform::Button* button = btClose.Get()) {
        button->RunHandlers();
    }
}

void LobbyMono::ReadFields(const platform::FieldReader& fields) {
    fields.Read("btClose", btClose);
}

}  // namespace game
