#pragma once

#include "foundation/util/SingletonComponent.h"
#include "platform/net/HttpResult.h"
#include "platform/time/Routine.h"
#include "services/moregame/MoreGameCatalogue.h"
#include "services/moregame/MoreGameImage.h"
#include "services/moregame/MoreGamePackage.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Downloads the promotion catalogue and its pictures, keeps the pictures in a disk cache and
// filters the promoted games by this app and the device's region. Lives for the whole process.
class MoreGameManager : public SingletonComponent<MoreGameManager> {
public:
    // Configuration; the paths on the content server are fixed.
    static constexpr std::string_view kContentServerSetting = "moregame.contentServer";
    static constexpr std::string_view kIosAppIdSetting = "app.iosAppId";
    static constexpr std::string_view kTimeoutSetting = "moregame.timeoutSeconds";
    static constexpr std::string_view kMaxCatalogueBytesSetting = "moregame.maxCatalogueBytes";
    static constexpr std::string_view kMaxImageBytesSetting = "moregame.maxImageBytes";
    static constexpr std::string_view kMainPath = "/moregame/main.json";
    static constexpr std::string_view kListPath = "/new_morelist/arcade/morelist.json";
    static constexpr std::string_view kRefreshLimitSetting = "moregame.refreshLimitSeconds";
    static constexpr float kDefaultTimeoutSeconds = 15.0f;
    // A slow server must not hold the logo scene for many images times the request time-out.
    static constexpr float kDefaultRefreshLimitSeconds = 45.0f;
    static constexpr int kDefaultMaxCatalogueBytes = 256 * 1024;
    static constexpr int kDefaultMaxImageBytes = 2 * 1024 * 1024;

    bool                NEW_MOREGAME = true;
    std::string         moreGameMainURL;
    std::string         moreGameURL;
    std::string         storeID;
    std::string         mainBG_URL, gotIt_URL, itemBackBG_URL, moreBG_URL, startBG_URL, closeBG_URL;
    MoreGameImage       mainBGTexture, gotItTexture, itemBackBGTexture, moreBGTexture, startBGTexture, closeBGTexture;
    std::vector<MoreGamePackage> moreGamePackages;
    bool                isDownloadComplete = false;

    // One catalogue refresh; it always ends, whatever the network does.
    platform::Routine   Initialize();
    // A content server is set; without one there is no catalogue to refresh.
    static bool         IsConfigured();

protected:
    void                Awake() override;
    bool                WantsUpdate() const override { return false; }

private:
    using Reply = std::shared_ptr<std::optional<platform::HttpResult>>;

    platform::Routine   Fetch(std::string url, std::size_t maxBytes, Reply reply);
    platform::Routine   LoadImage(std::string address, int width, int height, MoreGameImage* image);
    void                ReadCatalogue(const platform::Json& list);
    // The UI keeps only the pictures of this refresh; the others' memory goes.
    void                ForgetUnshownPictures();

    std::set<std::string> givenPictures;       // names handed to the UI's pictures
};

}  // namespace game
