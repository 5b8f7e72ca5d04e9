#include "platform/sdk/DeviceInfo.h"

#include "platform/sdk/LocalDeviceInfo.h"

namespace platform {
namespace {

std::unique_ptr<DeviceInfo>& Slot() {
    static std::unique_ptr<DeviceInfo> current;
    return current;
}

}  // namespace

DeviceInfo& DeviceInfo::Current() {
    std::unique_ptr<DeviceInfo>& current = Slot();
    if (!current) {
        current = std::make_unique<LocalDeviceInfo>();
    }
    return *current;
}

void DeviceInfo::Install(std::unique_ptr<DeviceInfo> deviceInfo) {
    Slot() = std::move(deviceInfo);
}

}  // namespace platform
