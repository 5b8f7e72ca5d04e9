/*
 * Reads three widget references by name; the language code is not read here but set by
 * LanguagePopup.
 */
#include "lobby/options/LanguageButton.h"

#include "platform/assets/FieldReader.h"

namespace game {

void LanguageButton::ReadFields(const platform::FieldReader& fields) {
    fields.Read("button", button);
    fields.Read("toggle", toggle);
    fields.Read("lbLanguage", lbLanguage);
}

}  // namespace game
