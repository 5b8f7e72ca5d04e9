/*
 * Reads each limit from the settings on its own, so one bad value falls back to its default
 * without spoiling the others.
 */
#include "platform/net/HttpLimits.h"

#include "platform/base/Log.h"
#include "platform/storage/Settings.h"

namespace platform {
namespace {

// Written as a test for above 0 so that NaN, which fails every comparison, also takes the
// fallback.
float PositiveSeconds(const Settings& settings, std::string_view key, float fallback) {
    const float value = settings.GetFloat(key, fallback);
    if (value > 0.0f) {
        return value;
    }
    Log::Warningf("HttpLimits: {} must be above 0; using {}", key, fallback);
    return fallback;
}

}  // namespace

HttpLimits HttpLimits::FromSettings(const Settings& settings) {
    HttpLimits limits;
    limits.connectTimeoutSeconds = PositiveSeconds(settings, kConnectTimeoutSetting, limits.connectTimeoutSeconds);
    limits.totalTimeoutSeconds = PositiveSeconds(settings, kTotalTimeoutSetting, limits.totalTimeoutSeconds);
    // Read as an int, so the default of 8388608 fits and a setting cannot ask for more than an int
    // holds.
    const int maxBody = settings.GetInt(kMaxBodyBytesSetting, static_cast<int>(limits.maxBodyBytes));
    if (maxBody > 0) {
        limits.maxBodyBytes = static_cast<std::size_t>(maxBody);
    } else {
        Log::Warningf("HttpLimits: {} must be above 0; using {}", kMaxBodyBytesSetting, limits.maxBodyBytes);
    }
    const int redirects = settings.GetInt(kMaxRedirectsSetting, limits.maxRedirects);
    // 0 is valid here, unlike the other limits: it turns redirect following off in HttpClient.
    if (redirects >= 0 && redirects <= 20) {
        limits.maxRedirects = redirects;
    } else {
        Log::Warningf("HttpLimits: {} must be 0 to 20; using {}", kMaxRedirectsSetting, limits.maxRedirects);
    }
    return limits;
}

}  // namespace platform
