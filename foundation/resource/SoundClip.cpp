/*
 * Turns a JSON sound descriptor into a SoundClip value, logging an error and returning none when
 * the text or its length is unusable.
 */
#include "foundation/resource/SoundClip.h"

#include "platform/assets/Json.h"
#include "platform/base/Log.h"

namespace game {

std::optional<SoundClip> SoundClip::Parse(std::string_view text, std::string_view fileName) {
    const std::optional<platform::Json> tree = platform::ParseJson(text, fileName);
    if (!tree || !tree->is_object()) {
        platform::Log::Errorf("Sound '{}' is not a JSON object", fileName);
        return std::nullopt;
    }
    SoundClip clip;
    // A "name" of another type, such as a number, falls back to the file name too.
    clip.name = tree->contains("name") && (*tree)["name"].is_string() ? (*tree)["name"].get<std::string>() : std::string(fileName);
    // A missing length counts as 0 and passes; a quoted one such as "0.4" is a string and fails.
    const platform::Json& length = tree->value("length", platform::Json(0.0));
    if (!length.is_number() || length.get<double>() < 0.0) {
        platform::Log::Errorf("Sound '{}': length must be a number of seconds", fileName);
        return std::nullopt;
    }
    clip.length = length.get<float>();
    return clip;
}

}  // namespace game
