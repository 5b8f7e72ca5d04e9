#pragma once

#include "foundation/table/LanguageType.h"
#include "platform/assets/Prefab.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Camera;
class GameObject;
}

namespace game {

// The game-wide tuning constants and the small facts about the device and this run of the app
// that several screens share. All static; the state lives for the whole process.
class Common {
public:
    // Tuning constants.
    static constexpr float RespawnDistance = 25.0f;
    static constexpr int buySkillInitTimePriceType = 1;   // goods type: crystal
    static constexpr int buySkillInitTimePrice = 10;
    static constexpr int LoadingWaitingTime = 15;         // seconds
    static constexpr float itemMagnetScale = 8.0f;
    static constexpr float itemMagnetSpeed = 0.007f;
    static constexpr int loadGamePrice = 100;             // crystals
    static constexpr std::string_view PatchFileTypeName = "";
    static constexpr std::string_view GUIPrefabsDatapath = "Prefabs/GUI/";
    // The utility library's file cipher key, from the same setting; nothing reads this copy.
    static const std::string& SECRET_KEY();

    // Run-time state.
    static inline std::string gdprCountryCode = "none";
    static inline std::string userCountryCode = "none";
    static inline bool  isGDPRCountry = false;
    static inline bool  isFirstShowMoreGame = false;
    static inline std::string crossPromotionBannerImage_url;
    static inline std::string crossPromotionBannerLink_url;
    static inline bool  crossPromotionBannerShowed = false;
    // The downloaded banner picture as its file's bytes; empty when there is none.
    static inline std::vector<std::uint8_t> crossPromotionBannerImage;
    // The resource cache: nothing fills it, so ResourceLoad always goes to the resources.
    static inline std::map<std::string, platform::PrefabRef, std::less<>> _objectPool;
    // The ad manager hides its banner through this on a restart; nothing happens until it is set.
    static inline std::function<void()> hideBannerAd;

    // Scene objects looked up once and remembered until destroyed; none without them.
    static platform::Camera* MainCamera();          // the camera of "PlayerCamera"
    static platform::Camera* MainUICamera();        // the camera that renders layer "UIMainCamera"
    static platform::GameObject* AttachTargetObject();  // "ObjectAttachGroups"

    // Device language and region, from the device's locale; both log the locale and the result.
    static LanguageType GetDeviceLang();
    static std::string  GetDeviceLangByAds();
    // The stored display language, else the device's, which is then stored.
    static LanguageType GetSystemLanguage();
    // Reads the cellular network's country into gdprCountryCode and userCountryCode.
    static void         GetGDPRCountryCode();

    // The detection tables behind GetDeviceLang and GetDeviceLangByAds.
    static LanguageType LanguageOfLocale(std::string_view locale);
    static std::string_view RegionOfLocale(std::string_view locale);

    // The cached template for the path, else the one in the resources, else none. The two flags
    // are ignored.
    static platform::PrefabRef ResourceLoad(std::string_view path, bool flagA = false, bool flagB = false);
    static void         ResourceUnload(std::string_view path);
    static void         ReleaseObjectPool();

    // The download cache of the more-games panel, in the player's data folder.
    static std::string  PatchFileFullPathFromDisk();
    static std::string  PrePatchFileFullPathFromDisk();
    static std::string  PatchAttachmentsFullPath();
    static std::string  ResourceAssetbundleFullPath();
    static bool         IsEncryptDir(std::string_view path);

    // Hides the banner advert and goes back to the consent scene.
    static void         GameRestart();

private:
    static inline platform::Ref<platform::Camera> mainCamera;
    static inline platform::Ref<platform::Camera> mainUICamera;
    static inline platform::Ref<platform::GameObject> attachTargetObject;
};

}  // namespace game
