/*
 * Wraps nlohmann's parser with exceptions turned off, so bad text comes back as a discarded value
 * and becomes nullopt.
 */
#include "platform/assets/Json.h"

#include "platform/base/Log.h"

namespace platform {

std::optional<Json> ParseJson(std::string_view text, std::string_view sourceName) {
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        Log::Errorf("'{}' is not valid JSON", sourceName);
        return std::nullopt;
    }
    return parsed;
}

}  // namespace platform
