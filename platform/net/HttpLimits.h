#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

class Settings;

// What one request may cost. A phone on a bad network must not hang a screen or fill the disk,
// so every request has both time-outs and a cap on the body it accepts.
struct HttpLimits {
    static constexpr std::string_view kConnectTimeoutSetting = "net.connectTimeoutSeconds";
    static constexpr std::string_view kTotalTimeoutSetting = "net.timeoutSeconds";
    static constexpr std::string_view kMaxBodyBytesSetting = "net.maxBodyBytes";
    static constexpr std::string_view kMaxRedirectsSetting = "net.maxRedirects";

    float               connectTimeoutSeconds = 10.0f;
    float               totalTimeoutSeconds = 30.0f;
    std::size_t         maxBodyBytes = 8 * 1024 * 1024;
    int                 maxRedirects = 3;

    // The four settings above over these defaults; values out of range are logged and ignored.
    static HttpLimits   FromSettings(const Settings& settings);
};

}  // namespace platform
