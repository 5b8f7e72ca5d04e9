/*
 * Answers questions that several screens share: which camera or scene node to use, which language
 * and region the device has, and where prefabs and downloaded files are found. One table of locale
 * prefixes serves both the language and the region lookup. GetSystemLanguage puts the stored
 * preference first and falls back on that table, storing what it finds. The scene lookups fill a
 * remembered reference and search again whenever it is empty, so they can be called before the
 * scene is ready.
 */
#include "foundation/common/Common.h"

#include "foundation/prefs/Prefs.h"
#include "foundation/util/QVUtil.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/sdk/DeviceInfo.h"
#include "platform/storage/AppFolders.h"

#include <array>

namespace game {
namespace {

constexpr std::string_view kDeviceLangLog = ">>>>>>>>>>>>>>>>>>>>>>>>>>> GetDeviceLang : ";
constexpr std::string_view kDeviceLangByAdsLog = ">>>>>>>>>>>>>>>>>>>>>>>>>>> GetDeviceLangByAds : ";

// Language and region sit in one row, so both lookups for a locale are decided by the same match.
struct LocaleRule {
    std::string_view    prefix;
    LanguageType        language;
    std::string_view    region;
};

// Tested in order; the first locale beginning with the prefix decides. Simplified Chinese comes
// before the other "zh" locales, and "in_ID" is the old code for Indonesian.
constexpr auto kLocaleRules = std::to_array<LocaleRule>({
    {"en", LanguageType::English, "us"},
    {"ko", LanguageType::Korean, "kr"},
    {"ja", LanguageType::Japanese, "jp"},
    {"zh-CN", LanguageType::Chinese_Simplified, "cn"},
    {"zh_CN", LanguageType::Chinese_Simplified, "cn"},
    {"zh", LanguageType::Chinese_Traditional, "tw"},
    {"pt", LanguageType::Portuguese, "pt"},
    {"es", LanguageType::Spanish, "es"},
    {"id", LanguageType::Indonesian, "id"},
    {"in_ID", LanguageType::Indonesian, "id"},
    {"fr", LanguageType::French, "fr"},
    {"de", LanguageType::German, "de"},
    {"it", LanguageType::Italian, "it"},
    {"ru", LanguageType::Russian, "ru"},
    {"th", LanguageType::Thai, "th"},
    {"tr", LanguageType::Turkish, "tr"},
    {"vi", LanguageType::Vietnamese, "vn"},
    {"hi", LanguageType::Hindi, "in"},
});
// Kept out of the table because its empty prefix would match any locale.
constexpr LocaleRule kOtherLocale{"", LanguageType::English, "es"};

// The comparison is case-sensitive and looks at the start only. "zh_TW" passes over both
// Simplified Chinese rows and stops at "zh", giving Traditional Chinese and "tw". The returned
// reference points at static data and stays valid.
const LocaleRule& RuleOf(std::string_view locale) {
    for (const LocaleRule& rule : kLocaleRules) {
        if (locale.starts_with(rule.prefix)) {
            return rule;
        }
    }
    return kOtherLocale;
}

void LogLine(std::string_view prefix, std::string_view text) {
    std::string line(prefix);
    line += text;
    platform::Log::Info(line);
}

// Callers must still test the result: the error is logged, but null is returned.
platform::Engine* EngineOrLog(std::string_view what) {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    if (engine == nullptr) {
        platform::Log::Errorf("Common: {} needs a running engine", what);
    }
    return engine;
}

// The active scene is searched before the persistent one, so its camera wins when both render the
// layer.
platform::Camera* FindCameraForLayer(platform::Engine& engine, int layer) {
    for (platform::Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        for (platform::Camera* camera : scene->FindObjectsOfType<platform::Camera>()) {
            // The culling mask has one bit per layer: layer 5 is tested with 1 << 5, which is 32.
            if ((camera->cullingMask & (1 << layer)) != 0) {
                return camera;
            }
        }
    }
    return nullptr;
}

}  // namespace

platform::Camera* Common::MainCamera() {
    // The search by name runs only while nothing is remembered. If it finds nothing, the reference
    // stays empty and the next call tries again.
    if (!mainCamera && platform::Engine::CurrentOrNull() != nullptr) {
        if (const platform::GameObject* holder = platform::GameObject::Find("PlayerCamera")) {
            mainCamera = platform::Ref<platform::Camera>(holder->GetComponent<platform::Camera>());
        }
    }
    return mainCamera.Get();
}

platform::Camera* Common::MainUICamera() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    const int layer = platform::LayerMask::NameToLayer("UIMainCamera");
    // An unknown layer name gives a negative number, which must not reach the shift in
    // FindCameraForLayer.
    if (!mainUICamera && engine != nullptr && layer >= 0) {
        mainUICamera = platform::Ref<platform::Camera>(FindCameraForLayer(*engine, layer));
    }
    return mainUICamera.Get();
}

platform::GameObject* Common::AttachTargetObject() {
    if (!attachTargetObject && platform::Engine::CurrentOrNull() != nullptr) {
        attachTargetObject = platform::Ref<platform::GameObject>(platform::GameObject::Find("ObjectAttachGroups"));
    }
    return attachTargetObject.Get();
}

LanguageType Common::LanguageOfLocale(std::string_view locale) {
    return RuleOf(locale).language;
}

std::string_view Common::RegionOfLocale(std::string_view locale) {
    return RuleOf(locale).region;
}

// Logs the raw locale before the match, so an unexpected language can be traced back to what the
// device reported.
LanguageType Common::GetDeviceLang() {
    const std::string locale = platform::DeviceInfo::Current().GetCurrentLanguage();
    LogLine(kDeviceLangLog, locale);
    const LanguageType language = LanguageOfLocale(locale);
    LogLine(kDeviceLangLog, EnumUtil::Name(language));
    return language;
}

std::string Common::GetDeviceLangByAds() {
    const std::string locale = platform::DeviceInfo::Current().GetCurrentLanguage();
    LogLine(kDeviceLangByAdsLog, locale);
    const std::string region(RegionOfLocale(locale));
    LogLine(kDeviceLangByAdsLog, region);
    return region;
}

LanguageType Common::GetSystemLanguage() {
    // The encrypted store also returns this empty default when the value fails its tag check, so
    // such a language is detected afresh, just like one that was never stored.
    const std::string stored = Prefs::GetString(PrefsKeys::Language, "");
    if (stored.empty()) {
        const LanguageType device = GetDeviceLang();
        // Once stored, the choice no longer follows a change of the device's language.
        Prefs::SetString(PrefsKeys::Language, EnumUtil::Name(device));
        return device;
    }
    if (const std::optional<LanguageType> parsed = EnumUtil::Parse<LanguageType>(stored)) {
        return *parsed;
    }
    // Overwriting a name that is no language lets the next call parse it normally instead of
    // coming through here again.
    Prefs::SetString(PrefsKeys::Language, EnumUtil::Name(LanguageType::English));
    return LanguageType::English;
}

void Common::GetGDPRCountryCode() {
    gdprCountryCode = platform::DeviceInfo::Current().GetNetworkCountryIso();
    // gdprCountryCode keeps the raw answer, which may be empty, while userCountryCode turns an
    // empty answer into "none".
    userCountryCode = gdprCountryCode.empty() || gdprCountryCode == "none" ? "none" : gdprCountryCode;
}

platform::PrefabRef Common::ResourceLoad(std::string_view path, bool, bool) {
    // An entry holding an empty reference does not count as cached, so the resources are asked
    // instead.
    if (const auto cached = _objectPool.find(path); cached != _objectPool.end() && cached->second) {
        return cached->second;
    }
    return platform::Resources::LoadPrefab(path);
}

void Common::ResourceUnload(std::string_view path) {
    // Unknown paths and entries with an empty reference are left alone; ReleaseObjectPool removes
    // the latter.
    if (const auto cached = _objectPool.find(path); cached != _objectPool.end() && cached->second) {
        _objectPool.erase(cached);
    }
}

void Common::ReleaseObjectPool() {
    // Counted before the clear, otherwise the log would report 0.
    const std::size_t count = _objectPool.size();
    _objectPool.clear();
    platform::Log::Infof("Release ObjectPool ({})", count);
}

std::string Common::PatchFileFullPathFromDisk() {
    // Unlike the two asset paths below, this one has no trailing slash, so a caller must add one
    // before a file name.
    return platform::AppFolders::DataFolder().string() + "/attachments";
}

std::string Common::PrePatchFileFullPathFromDisk() {
    return "preattachments";
}

std::string Common::PatchAttachmentsFullPath() {
    return platform::Resources::Root().parent_path().string() + "/../Attachments/android/";
}

std::string Common::ResourceAssetbundleFullPath() {
    return platform::Resources::Root().parent_path().string() + "/Resource_Assetbundle/";
}

// A path counts as plain when one of the four folder names occurs anywhere in it, with the same
// case and a leading slash. "data/Sounds/a.ogg" gives false, while "Sounds/a.ogg" gives true
// because the slash is missing.
bool Common::IsEncryptDir(std::string_view path) {
    for (const std::string_view plain : {"/Graphics", "/Sounds", "/Prefabs", "/Movie"}) {
        if (path.find(plain) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

const std::string& Common::SECRET_KEY() {
    return QVUtil::SECRET_KEY();
}

void Common::GameRestart() {
    // Runs before the scene change, and even when no engine is there to load a scene. The callback
    // may be unset, and calling an empty std::function would throw.
    if (hideBannerAd) {
        hideBannerAd();
    }
    if (platform::Engine* engine = EngineOrLog("GameRestart")) {
        engine->LoadScene(0);
    }
}

}  // namespace game
