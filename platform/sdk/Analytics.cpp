/*
 * Ties the static accessors to a ServiceSlot that pairs the Analytics interface with
 * LocalAnalytics as its default.
 */
#include "platform/sdk/Analytics.h"

#include "platform/base/ServiceSlot.h"
#include "platform/sdk/LocalAnalytics.h"

namespace platform {

using AnalyticsSlot = ServiceSlot<Analytics, LocalAnalytics>;

Analytics& Analytics::Current() {
    return AnalyticsSlot::Current();
}

void Analytics::Install(std::unique_ptr<Analytics> analytics) {
    AnalyticsSlot::Install(std::move(analytics));
}

}  // namespace platform
