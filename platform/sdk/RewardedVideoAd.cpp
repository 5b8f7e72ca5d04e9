/*
 * Connects the rewarded video interface to its ServiceSlot, so Current and Install work on the
 * same slot type; Install gives up ownership of its argument.
 */
#include "platform/sdk/RewardedVideoAd.h"

#include "platform/base/ServiceSlot.h"
#include "platform/sdk/LocalRewardedVideoAd.h"

namespace platform {

using RewardedVideoAdSlot = ServiceSlot<RewardedVideoAd, LocalRewardedVideoAd>;

RewardedVideoAd& RewardedVideoAd::Current() {
    return RewardedVideoAdSlot::Current();
}

void RewardedVideoAd::Install(std::unique_ptr<RewardedVideoAd> ads) {
    RewardedVideoAdSlot::Install(std::move(ads));
}

}  // namespace platform
