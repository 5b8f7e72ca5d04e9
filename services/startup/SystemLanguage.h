#pragma once

#include "foundation/table/LanguageType.h"

namespace game {

// Which of the 16 localisation tables a device language starts the game in. Hindi has a table
// but is never chosen from the system: it and every language without a table give English.
class SystemLanguage {
public:
                        SystemLanguage() = delete;

    static constexpr int kFallbackCode = 1;  // English

    static int          LanguageCodeOf(LanguageType language);
    // The code of the device's own language.
    static int          DeviceLanguageCode();
};

}  // namespace game
