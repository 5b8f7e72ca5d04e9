#pragma once

#include "foundation/prefs/PrefsKeys.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace game {

// The game's small settings and flags, each named by a PrefsKeys value and kept with an
// integrity tag through EncryptedPrefs: a value edited by hand reads as the caller's default.
class Prefs {
public:
    // Once per process, before anything else here: installs the tag's keys from the settings and
    // makes the seen-flag caches. Use before it is logged and initialises then.
    static void         Initialize();
    static bool         IsInitialized() { return init; }

    static int          GetInt(PrefsKeys key, int defaultValue);
    static float        GetFloat(PrefsKeys key, float defaultValue);
    static std::string  GetString(PrefsKeys key, std::string_view defaultValue);
    static void         SetInt(PrefsKeys key, int value);
    static void         SetFloat(PrefsKeys key, float value);
    static void         SetString(PrefsKeys key, std::string_view value);

    // "True" or "False" as text, letter case and surrounding blanks ignored. When nothing valid
    // is stored the default is stored with a fresh tag and returned.
    static bool         GetBoolean(PrefsKeys key, bool defaultValue);
    static void         SetBoolean(PrefsKeys key, bool value);

    // Removes the value, its tag and its salt index.
    static void         Delete(PrefsKeys key);
    static bool         HasKey(PrefsKeys key);

    static int          GetClientDataVersion(PrefsKeys key);
    static void         SetClientDataVersion(PrefsKeys key, int version);

    // Seen flags: every unit and skill index starts out new until it is marked as shown.
    static bool         IsNewUnit(int index);
    static void         SetShowedUnit(int index);
    static bool         IsNewSkill(int index);
    static void         SetShowedSkill(int index);

    // Banners the player stopped for today: "yyyyMMdd" and ",id" per banner.
    static void         AddNoticeBanerStopShowToday(int bannerId);
    static void         AddNoticeBanerStopShowToday(int bannerId, std::string_view today);
    static void         NoticeBanerStopShowTodayCheckDel();
    static void         NoticeBanerStopShowTodayCheckDel(std::string_view today);
    // The local date as "yyyyMMdd".
    static std::string  Today();

    // Wipes the store but for VoiceDataDownload, ClientBundleVersion and Language, then stores
    // FirstRunApp false and IntroMove true.
    static void         Reset();

    // Word number of a seen flag to its 32 flag bits, read once per word.
    static inline std::map<int, std::uint32_t> unitShowed;
    static inline std::map<int, std::uint32_t> skillShowed;

private:
    static void         EnsureInitialized();
    static bool         IsNew(PrefsKeys wordKey, std::map<int, std::uint32_t>& cache, int index);
    static void         SetShowed(PrefsKeys wordKey, std::map<int, std::uint32_t>& cache, int index);

    static inline bool  init = false;
};

}  // namespace game
