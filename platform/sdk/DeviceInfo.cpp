/*
 * Ties the static accessors to a ServiceSlot that pairs the DeviceInfo interface with
 * LocalDeviceInfo as its default.
 */
#include "platform/sdk/DeviceInfo.h"

#include "platform/base/ServiceSlot.h"
#include "platform/sdk/LocalDeviceInfo.h"

namespace platform {

using DeviceInfoSlot = ServiceSlot<DeviceInfo, LocalDeviceInfo>;

DeviceInfo& DeviceInfo::Current() {
    return DeviceInfoSlot::Current();
}

void DeviceInfo::Install(std::unique_ptr<DeviceInfo> deviceInfo) {
    DeviceInfoSlot::Install(std::move(deviceInfo));
}

}  // namespace platform
