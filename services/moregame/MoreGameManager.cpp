/*
 * Refreshes a promotion catalogue over HTTP and fills the textures it names from a disk cache or
 * the network. Initialize runs the whole refresh as one coroutine: index, list, cache pruning,
 * ReadCatalogue, then the pictures one after another, with isDownloadComplete false until the work
 * is done. Fetch hands each answer back through a shared slot, while LoadImage writes straight
 * into the manager's members, so the package list must not change while a refresh is waiting.
 * Awake builds the server addresses and so has to run first; an empty address is answered without
 * a request.
 */
#include "services/moregame/MoreGameManager.h"

#include "foundation/common/Common.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/net/HttpService.h"
#include "platform/sdk/DeviceInfo.h"
#include "platform/storage/Settings.h"
#include "platform/ui/UiPictures.h"
#include "services/moregame/MoreGameCache.h"

#include <algorithm>
#include <chrono>
#include <set>

namespace game {
namespace {

struct ImageJob {
    std::string*        address;
    MoreGameImage*      image;
    int                 width;
    int                 height;
};

// The floor of 1 has to come before the cast: a setting of -5 would otherwise become a huge
// unsigned cap, while here it gives 1 byte.
std::size_t ByteCap(std::string_view setting, int fallback) {
    return static_cast<std::size_t>(std::max(1, platform::Settings::Current().GetInt(setting, fallback)));
}

}  // namespace

void MoreGameManager::Awake() {
    platform::Object::DontDestroyOnLoad(&GetGameObject());
    const std::string server = platform::Settings::Current().GetString(kContentServerSetting, "");
    if (!server.empty()) {
        moreGameMainURL = server + std::string(kMainPath);
        moreGameURL = server + std::string(kListPath);
    }
}

bool MoreGameManager::IsConfigured() {
    return !platform::Settings::Current().GetString(kContentServerSetting, "").empty();
}

// The answer is in *reply once the await ends, for failures as well. The parameters are taken by
// value because the coroutine keeps using them after it has first suspended.
platform::Routine MoreGameManager::Fetch(std::string url, std::size_t maxBytes, Reply reply) {
    if (url.empty()) {
        *reply = platform::HttpResult{};
        co_return;
    }
    platform::HttpService& http = platform::HttpService::Of(platform::Engine::Current());
    platform::HttpRequest request = platform::HttpRequest::Get(std::move(url));
    platform::HttpLimits limits = http.DefaultLimits();
    // Settings can only tighten the service's own limits: if the service allows 10 seconds, a
    // setting of 15 still gives 10.
    limits.maxBodyBytes = std::min(limits.maxBodyBytes, maxBytes);
    limits.totalTimeoutSeconds = std::min(
        limits.totalTimeoutSeconds, platform::Settings::Current().GetFloat(kTimeoutSetting, kDefaultTimeoutSeconds));
    request.limits = limits;
    // The lambda holds its own share of the slot, so an answer that comes after this coroutine is
    // gone still has a place to be written.
    http.Send(std::move(request), platform::Ref<platform::Object>(&GetGameObject()),
              [reply](const platform::HttpResult& result) { *reply = result; });
    const platform::WaitUntil arrived([reply] { return reply->has_value(); });
    co_await arrived;
}

// The address without ".png" is the cache key and the source of the picture's name; the suffix is
// added only for the request. When the download fails or is empty, *image keeps what it held
// before and nothing is cached.
platform::Routine MoreGameManager::LoadImage(std::string address, int width, int height, MoreGameImage* image) {
    const MoreGameCache cache(Common::PatchFileFullPathFromDisk());
    const std::string name = MoreGameCache::FileNameFor(address);
    if (const std::optional<std::vector<std::uint8_t>> cached = cache.Read(address); cached) {
        *image = MoreGameImage::Load(name, *cached, width, height);
        co_return;
    }
    const Reply reply = std::make_shared<std::optional<platform::HttpResult>>();
    co_await Fetch(address + ".png", ByteCap(kMaxImageBytesSetting, kDefaultMaxImageBytes), reply);
    const platform::HttpResult& result = **reply;
    if (!result.success || result.body.empty()) {
        platform::Log::Errorf("MoreGameManager: no image from {}: {}", address, result.errorText);
        co_return;
    }
    *image = MoreGameImage::Load(name, result.Bytes(), width, height);
    cache.Write(address, result.Bytes());
}

// Compares the names noted by the previous call with those set now. With {a, b} noted and {b, c}
// shown, a is removed and {b, c} is noted for the next call.
void MoreGameManager::ForgetUnshownPictures() {
    std::set<std::string> shown;
    for (const MoreGameImage* image : {&mainBGTexture, &gotItTexture, &itemBackBGTexture, &moreBGTexture, &startBGTexture,
                                       &closeBGTexture}) {
        if (image->IsSet()) {
            shown.insert(image->name);
        }
    }
    for (const MoreGamePackage& package : moreGamePackages) {
        if (package.itemBGTexture.IsSet()) {
            shown.insert(package.itemBGTexture.name);
        }
    }
    for (const std::string& name : givenPictures) {
        if (!shown.contains(name)) {
            platform::UiPictures::Remove(name);
        }
    }
    givenPictures = std::move(shown);
}

void MoreGameManager::ReadCatalogue(const platform::Json& list) {
    // The first showing uses 0, so a rate of 0 or more lets it through. Later ones draw from 1 up:
    // a rate of 30 passes a draw of 30 and stops one of 31.
    const int r = Common::isFirstShowMoreGame ? 0 : platform::Random::Range(1, 100);
    const std::optional<int> rate = MoreGameCatalogue::Rate(list);
    if (!rate || *rate < r) {
        // Leaving here keeps the six addresses as they were; the package list was already emptied
        // by Initialize.
        return;
    }
    // The order must match the values of MoreGameCatalogue::ImageSlot, since the slot number is
    // the index into this table.
    std::string* const addresses[] = {&mainBG_URL, &gotIt_URL, &itemBackBG_URL, &moreBG_URL, &startBG_URL,
                                      &closeBG_URL};
    for (int slot = 0; slot < MoreGameCatalogue::kImageSlotCount; ++slot) {
        *addresses[slot] = MoreGameCatalogue::ImageAddress(list, static_cast<MoreGameCatalogue::ImageSlot>(slot));
    }
    const MoreGameCatalogue::Viewer viewer{
        storeID, platform::Settings::Current().GetString(kIosAppIdSetting, ""), Common::GetDeviceLangByAds()};
    moreGamePackages = MoreGameCatalogue::Packages(list, viewer);
}

platform::Routine MoreGameManager::Initialize() {
    isDownloadComplete = false;
    // A steady clock keeps changes of the system time from moving the deadline. The cast is needed
    // because float seconds do not convert implicitly to the clock's ticks.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(
                              platform::Settings::Current().GetFloat(kRefreshLimitSetting, kDefaultRefreshLimitSeconds)));
    const auto overdue = [deadline] { return std::chrono::steady_clock::now() > deadline; };
    storeID = platform::DeviceInfo::Current().GetAppPackageName();
    moreGamePackages.clear();
    const std::size_t catalogueCap = ByteCap(kMaxCatalogueBytesSetting, kDefaultMaxCatalogueBytes);

    std::string listAddress = moreGameURL;
    if (NEW_MOREGAME) {
        const Reply index = std::make_shared<std::optional<platform::HttpResult>>();
        co_await Fetch(moreGameMainURL, catalogueCap, index);
        // A failed index leaves the list address empty, which Fetch answers at once, so the code
        // below needs no separate case for it.
        listAddress = (*index)->success ? MoreGameCatalogue::ListAddress((*index)->body, storeID) : std::string();
    }

    const Reply listReply = std::make_shared<std::optional<platform::HttpResult>>();
    co_await Fetch(listAddress, catalogueCap, listReply);
    if ((*listReply)->success) {
        if (const std::optional<platform::Json> list = MoreGameCatalogue::ParseList((*listReply)->body); list) {
            const MoreGameCache cache(Common::PatchFileFullPathFromDisk());
            // An app the catalogue denies loses its cached pictures too. The packages are already
            // cleared, so their pictures leave the UI as well.
            if (MoreGameCatalogue::DeniesApp(*list, storeID)) {
                cache.Prune({});
                ForgetUnshownPictures();
                isDownloadComplete = true;
                co_return;
            }
            // Only a catalogue that was read decides what the cache keeps; offline it stays.
            cache.Prune(MoreGameCatalogue::ImageAddresses(*list));
            ReadCatalogue(*list);
        }
    }

    const ImageJob jobs[] = {{&mainBG_URL, &mainBGTexture, 720, 1280},   {&gotIt_URL, &gotItTexture, 168, 44},
                             {&itemBackBG_URL, &itemBackBGTexture, 180, 180}, {&moreBG_URL, &moreBGTexture, 172, 133},
                             {&startBG_URL, &startBGTexture, 412, 133},  {&closeBG_URL, &closeBGTexture, 75, 75}};
    for (const ImageJob& job : jobs) {
        // The deadline is checked only before a picture starts; one begun at 44 of the default 45
        // seconds may still run to its own request time-out.
        if (!job.address->empty() && !overdue()) {
            co_await LoadImage(*job.address, job.width, job.height, job.image);
        }
    }
    for (MoreGamePackage& package : moreGamePackages) {
        if (!package.imageURL.empty() && !overdue()) {
            // The routine holds a pointer into the vector across its waits, so adding or removing
            // packages meanwhile would leave it dangling.
            co_await LoadImage(package.imageURL, 128, 128, &package.itemBGTexture);
        }
    }
    // Comes after all loading, so that pictures loaded again under the same name are not dropped.
    ForgetUnshownPictures();
    isDownloadComplete = true;
    co_await platform::NextFrame{};
}

}  // namespace game
