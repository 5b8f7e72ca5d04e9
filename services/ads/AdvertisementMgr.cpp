/*
 * Refuses a video request on the spot, and settles on an ad type at the first query so that later
 * queries get the same one.
 */
#include "services/ads/AdvertisementMgr.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace game {

void AdvertisementMgr::ShowAD(const ShowCallback& callback) {
    platform::Log::Info("AdvertisementMgr.ShowAD: the legacy ad service has no video");
    if (callback) {
        callback(false);
    }
}

std::int32_t AdvertisementMgr::currentAdType() {
    if (adType < 0) {
        adType = platform::Random::Range(0, 2);
    }
    return adType;
}

}  // namespace game
