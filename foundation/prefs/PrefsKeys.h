/*
 * Names every typed preference by an enum value and ties each value to its text, so callers pass a
 * checked constant where the store needs a string. The table further down feeds the generic
 * helpers of EnumUtil, and the closing assertion tests it during compilation. A new key therefore
 * needs its enumerator, its table row, a larger array and a moved Size in the same change.
 */
#pragma once

#include "foundation/util/EnumUtil.h"

#include <array>

namespace game {

// The typed preference keys; each value's name is its key text in the store.
enum class PrefsKeys : int {
    // The numbers are spelled out and run from 0 to 39 without a gap, in the same order as the
    // table's rows.
    ClientDataVersion = 0,
    GameUserId = 1,
    Skey = 2,
    SettingBGM = 3,
    SettingSFX = 4,
    SettingPush = 5,
    PushId = 6,
    LowQuality = 7,
    ViewActiveCutIn = 8,
    PlayerGameSpeed2X = 9,
    EnemyGameSpeed2X = 10,
    NewUnit = 11,
    NewSkill = 12,
    IntroMove = 13,
    // Changing a name here and in its row changes the text it is stored under, so a value saved
    // under the old text would no longer be found.
    NoticeBannerStopShowToday = 14,
    SocialLoginType = 15,
    UserAgreement = 16,
    VoiceDataDownload = 17,
    FirstRunApp = 18,
    WithPlay = 19,
    BattleWatchingReplay = 20,
    ShowedNoticeNo = 21,
    Language = 22,
    ClientBundleVersion = 23,
    ChargeShopPopupDisable = 24,
    TriggerValues = 25,
    ReviewPopupShowCount = 26,
    Vibrate = 27,
    ApplyPrivate = 28,
    isFirstPlay = 29,
    isFirstPVP = 30,
    isFirstPVP_Off = 31,
    isFirstPVP_Easy = 32,
    isFirstPVP_Normal = 33,
    isFirstPVP_Hard1 = 34,
    isFirstPVP_Hard2 = 35,
    isFirstPVP_Hard3 = 36,
    PackageTodayNoShow = 37,
    isAgreeGDPR = 38,
    is_GDPR_EU_Country = 39,
    // One past the last key, 39. A key added at the end takes 40 and Size becomes 41.
    Size = 40,  // the count
};

template <>
struct EnumNames<PrefsKeys> {
    static constexpr std::string_view kTypeName = "PrefsKeys";
    // 41 rows are the 40 keys plus Size. Too many rows do not compile, but with too few the
    // language fills the rest with value-initialised entries, so raise the number together with
    // the rows.
    static constexpr std::array<EnumEntry<PrefsKeys>, 41> kEntries{{
        {"ClientDataVersion", PrefsKeys::ClientDataVersion},
        {"GameUserId", PrefsKeys::GameUserId},
        {"Skey", PrefsKeys::Skey},
        {"SettingBGM", PrefsKeys::SettingBGM},
        {"SettingSFX", PrefsKeys::SettingSFX},
        {"SettingPush", PrefsKeys::SettingPush},
        {"PushId", PrefsKeys::PushId},
        {"LowQuality", PrefsKeys::LowQuality},
        {"ViewActiveCutIn", PrefsKeys::ViewActiveCutIn},
        {"PlayerGameSpeed2X", PrefsKeys::PlayerGameSpeed2X},
        {"EnemyGameSpeed2X", PrefsKeys::EnemyGameSpeed2X},
        {"NewUnit", PrefsKeys::NewUnit},
        {"NewSkill", PrefsKeys::NewSkill},
        {"IntroMove", PrefsKeys::IntroMove},
        {"NoticeBannerStopShowToday", PrefsKeys::NoticeBannerStopShowToday},
        {"SocialLoginType", PrefsKeys::SocialLoginType},
        {"UserAgreement", PrefsKeys::UserAgreement},
        {"VoiceDataDownload", PrefsKeys::VoiceDataDownload},
        {"FirstRunApp", PrefsKeys::FirstRunApp},
        {"WithPlay", PrefsKeys::WithPlay},
        {"BattleWatchingReplay", PrefsKeys::BattleWatchingReplay},
        {"ShowedNoticeNo", PrefsKeys::ShowedNoticeNo},
        {"Language", PrefsKeys::Language},
        {"ClientBundleVersion", PrefsKeys::ClientBundleVersion},
        {"ChargeShopPopupDisable", PrefsKeys::ChargeShopPopupDisable},
        {"TriggerValues", PrefsKeys::TriggerValues},
        {"ReviewPopupShowCount", PrefsKeys::ReviewPopupShowCount},
        {"Vibrate", PrefsKeys::Vibrate},
        {"ApplyPrivate", PrefsKeys::ApplyPrivate},
        {"isFirstPlay", PrefsKeys::isFirstPlay},
        {"isFirstPVP", PrefsKeys::isFirstPVP},
        {"isFirstPVP_Off", PrefsKeys::isFirstPVP_Off},
        {"isFirstPVP_Easy", PrefsKeys::isFirstPVP_Easy},
        {"isFirstPVP_Normal", PrefsKeys::isFirstPVP_Normal},
        {"isFirstPVP_Hard1", PrefsKeys::isFirstPVP_Hard1},
        {"isFirstPVP_Hard2", PrefsKeys::isFirstPVP_Hard2},
        {"isFirstPVP_Hard3", PrefsKeys::isFirstPVP_Hard3},
        {"PackageTodayNoShow", PrefsKeys::PackageTodayNoShow},
        {"isAgreeGDPR", PrefsKeys::isAgreeGDPR},
        {"is_GDPR_EU_Country", PrefsKeys::is_GDPR_EU_Country},
        {"Size", PrefsKeys::Size}
    }};
};
// A table that IsWellFormed rejects stops the build here, before any lookup can use it.
static_assert(EnumUtil::IsWellFormed<PrefsKeys>());

}  // namespace game
