/*
 * Turns a JSON sound descriptor into a shared audio clip, logging an error and returning null when
 * the object or its length is unusable.
 */
#include "foundation/resource/SoundDescriptor.h"

#include "platform/assets/Json.h"
#include "platform/base/Log.h"

#include <string>

namespace game {

std::shared_ptr<const platform::AudioClip> SoundDescriptor::Parse(std::string_view text, std::string_view fileName) {
    const std::optional<platform::Json> tree = platform::ParseJson(text, fileName);
    if (!tree || !tree->is_object()) {
        platform::Log::Errorf("Sound '{}' is not a JSON object", fileName);
        return nullptr;
    }
    const auto name = tree->find("name");
    const auto length = tree->find("length");
    // The length has no fallback: missing, non-numeric, zero and negative all fail. The end test
    // comes first because an end iterator must not be dereferenced.
    if (length == tree->end() || !length->is_number() || length->get<float>() <= 0.0f) {
        platform::Log::Errorf("Sound '{}' needs a positive \"length\" in seconds", fileName);
        return nullptr;
    }
    // A "name" that is not a string gives way to the file name too.
    std::string clipName = name != tree->end() && name->is_string() ? name->get<std::string>() : std::string(fileName);
    return platform::AudioClip::Create(std::move(clipName), length->get<float>());
}

}  // namespace game
