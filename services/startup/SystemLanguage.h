#pragma once

#include <string_view>

namespace game {

// Which of the 16 localisation tables a device's system language starts the game in. The system
// tells plain Chinese, Simplified and Traditional apart; the first two share the Simplified table.
// Hindi has a table but is never chosen from the system: it and every language without a table
// give English.
class SystemLanguage {
public:
                        SystemLanguage() = delete;

    static constexpr int kFallbackCode = 1;  // English

    // A locale as the device gives it: "zh_TW", "zh_Hant_HK", "zh_CN_#Hans", "in_ID", "pt-BR".
    static int          LanguageCodeOfLocale(std::string_view locale);
    // The code of the device's own language.
    static int          DeviceLanguageCode();
};

}  // namespace game
