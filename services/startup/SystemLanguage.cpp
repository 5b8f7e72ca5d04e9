#include "services/startup/SystemLanguage.h"

#include "platform/sdk/DeviceInfo.h"

#include <array>
#include <string>

namespace game {
namespace {

constexpr int kSimplifiedChinese = 3;
constexpr int kTraditionalChinese = 4;

struct LanguageCode {
    std::string_view    language;   // the locale's language subtag
    int                 code;
};

// "in" is the phone's old code for Indonesian.
constexpr auto kLanguageCodes = std::to_array<LanguageCode>({
    {"ko", 0}, {"en", 1}, {"ja", 2}, {"de", 5}, {"it", 6}, {"es", 7}, {"fr", 8}, {"id", 9}, {"in", 9},
    {"pt", 10}, {"vi", 11}, {"tr", 12}, {"th", 13}, {"ru", 14},
});

bool IsSeparator(char c) { return c == '_' || c == '-' || c == '#'; }

// The locale's subtags after the language: a script ("Hant"), a region ("TW"), Java's "#Hans".
bool HasSubtag(std::string_view locale, std::string_view tag) {
    std::size_t start = 0;
    while (start <= locale.size()) {
        std::size_t end = start;
        while (end < locale.size() && !IsSeparator(locale[end])) {
            ++end;
        }
        if (start > 0 && locale.substr(start, end - start) == tag) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Traditional where the script says so, or, without a script, where the region writes it.
int ChineseCode(std::string_view locale) {
    if (HasSubtag(locale, "Hant")) {
        return kTraditionalChinese;
    }
    if (HasSubtag(locale, "Hans")) {
        return kSimplifiedChinese;
    }
    for (const std::string_view region : {"TW", "HK", "MO"}) {
        if (HasSubtag(locale, region)) {
            return kTraditionalChinese;
        }
    }
    return kSimplifiedChinese;
}

}  // namespace

int SystemLanguage::LanguageCodeOfLocale(std::string_view locale) {
    std::size_t end = 0;
    while (end < locale.size() && !IsSeparator(locale[end])) {
        ++end;
    }
    const std::string_view language = locale.substr(0, end);
    if (language == "zh") {
        return ChineseCode(locale);
    }
    for (const LanguageCode& entry : kLanguageCodes) {
        if (entry.language == language) {
            return entry.code;
        }
    }
    return kFallbackCode;
}

int SystemLanguage::DeviceLanguageCode() {
    return LanguageCodeOfLocale(platform::DeviceInfo::Current().GetCurrentLanguage());
}

}  // namespace game
