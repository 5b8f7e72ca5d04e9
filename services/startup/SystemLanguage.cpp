#include "services/startup/SystemLanguage.h"

#include "foundation/common/Common.h"

namespace game {

int SystemLanguage::LanguageCodeOf(LanguageType language) {
    switch (language) {
        case LanguageType::Korean:              return 0;
        case LanguageType::English:             return 1;
        case LanguageType::Japanese:            return 2;
        case LanguageType::Chinese_Simplified:  return 3;
        case LanguageType::Chinese_Traditional: return 4;
        case LanguageType::German:              return 5;
        case LanguageType::Italian:             return 6;
        case LanguageType::Spanish:             return 7;
        case LanguageType::French:              return 8;
        case LanguageType::Indonesian:          return 9;
        case LanguageType::Portuguese:          return 10;
        case LanguageType::Vietnamese:          return 11;
        case LanguageType::Turkish:             return 12;
        case LanguageType::Thai:                return 13;
        case LanguageType::Russian:             return 14;
        case LanguageType::Hindi:
        case LanguageType::Size:                break;
    }
    return kFallbackCode;
}

int SystemLanguage::DeviceLanguageCode() {
    return LanguageCodeOf(Common::GetDeviceLang());
}

}  // namespace game
