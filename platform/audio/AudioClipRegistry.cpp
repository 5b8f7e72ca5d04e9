/*
 * Keeps clips by name and fills the map from a JSON manifest or single additions. LoadManifest
 * checks each entry and passes it to Add, where a later clip replaces an earlier one of the same
 * name. Find looks in the same map and may add placeholders to it.
 */
#include "platform/audio/AudioClipRegistry.h"

#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

namespace platform {

void AudioClipRegistry::Add(std::shared_ptr<const AudioClip> clip) {
    if (!clip || clip->Name().empty()) {
        Log::Error("Audio clip without a name ignored");
        return;
    }
    // Copied first, because the name lives in the clip that is moved away in the next line.
    const std::string name = clip->Name();
    clips.insert_or_assign(name, std::move(clip));
}

int AudioClipRegistry::LoadManifest(std::string_view text) {
    // With exceptions off, bad JSON yields a discarded value, which the check below turns into a
    // logged 0.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    const auto list = root.is_object() ? root.find("clips") : root.end();
    if (root.is_discarded() || !root.is_object() || list == root.end() || !list->is_array()) {
        Log::Error("Audio clip manifest is not an object with a \"clips\" list; no clips added");
        return 0;
    }
    int added = 0;
    for (const nlohmann::json& entry : *list) {
        const auto name = entry.is_object() ? entry.find("name") : entry.end();
        const auto length = entry.is_object() ? entry.find("length") : entry.end();
        if (name == entry.end() || !name->is_string() || name->get<std::string>().empty() || length == entry.end() ||
            !length->is_number() || length->get<float>() <= 0.0f) {
            Log::Errorf("Audio clip manifest entry {} needs a name and a positive length; skipped", entry.dump());
            continue;
        }
        Add(AudioClip::Create(name->get<std::string>(), length->get<float>()));
        ++added;
    }
    return added;
}

std::shared_ptr<const AudioClip> AudioClipRegistry::Find(std::string_view name) {
    if (const auto found = clips.find(name); found != clips.end()) {
        return found->second;
    }
    if (placeholderLength > 0.0f) {
        std::shared_ptr<const AudioClip> placeholder = AudioClip::Create(std::string(name), placeholderLength);
        // Stored, so later lookups share this clip and Count() includes it.
        clips.emplace(std::string(name), placeholder);
        return placeholder;
    }
    // The insertion succeeds only the first time, which limits the log to one line per name.
    if (reportedMissing.emplace(std::string(name), true).second) {
        Log::Errorf("Audio clip '{}' not found", name);
    }
    return nullptr;
}

}  // namespace platform
