/*
 * Builds animation clips from JSON text. FromJson rejects the whole text when it is malformed or
 * has no name, but skips a bad curve or key with a log line and keeps the rest. The clip is
 * changeable while its curves are added and is handed out as const, so players can share it.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::json;

// A missing mode gives Once silently, while an unknown or non-string one is logged first. The text
// "Default" is not accepted either, so a parsed clip always has a definite mode.
WrapMode ParseWrapMode(const Json& root, const std::string& clipName) {
    const auto found = root.find("wrapMode");
    if (found == root.end()) {
        return WrapMode::Once;
    }
    const std::string text = found->is_string() ? found->get<std::string>() : std::string{};
    if (text == "Once") return WrapMode::Once;
    if (text == "Loop") return WrapMode::Loop;
    if (text == "PingPong") return WrapMode::PingPong;
    if (text == "ClampForever") return WrapMode::ClampForever;
    Log::Errorf("Animation clip '{}': wrap mode {} unknown; Once used", clipName, found->dump());
    return WrapMode::Once;
}

}  // namespace

// A negative or NaN length becomes 0.
AnimationClip::AnimationClip(std::string clipName, float clipLength, WrapMode mode)
    : name(std::move(clipName)), length(clipLength > 0.0f ? clipLength : 0.0f), wrapMode(mode) {}

AnimationClip& AnimationClip::AddCurve(std::string property, AnimationCurve curve) {
    // Curves are not merged by property. Two curves for the same name both stay, and Animation
    // averages them when it samples.
    bindings.push_back({std::move(property), std::move(curve)});
    return *this;
}

std::shared_ptr<const AnimationClip> AnimationClip::FromJson(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which the check below
    // catches.
    const Json root = Json::parse(text, nullptr, false);
    const auto nameField = root.is_object() ? root.find("name") : root.end();
    if (root.is_discarded() || !root.is_object() || nameField == root.end() || !nameField->is_string()) {
        Log::Error("Animation clip text is not an object with a name");
        return nullptr;
    }
    const std::string clipName = nameField->get<std::string>();
    const auto lengthField = root.find("length");
    // The length is not derived from the keys: without a numeric length it is 0, and Animation
    // then samples the clip at time 0 only.
    const float length = lengthField != root.end() && lengthField->is_number() ? lengthField->get<float>() : 0.0f;
    auto clip = std::make_shared<AnimationClip>(clipName, length, ParseWrapMode(root, clipName));
    const auto curves = root.find("curves");
    if (curves == root.end() || !curves->is_array()) {
        return clip;
    }
    for (const Json& entry : *curves) {
        const auto property = entry.is_object() ? entry.find("property") : entry.end();
        const auto keys = entry.is_object() ? entry.find("keys") : entry.end();
        if (property == entry.end() || !property->is_string() || keys == entry.end() || !keys->is_array()) {
            Log::Errorf("Animation clip '{}': curve {} needs a property and keys; skipped", clipName, entry.dump());
            continue;
        }
        std::vector<AnimationCurve::Keyframe> keyframes;
        for (const Json& key : *keys) {
            if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
                Log::Errorf("Animation clip '{}': key {} is not [time, value]; skipped", clipName, key.dump());
                continue;
            }
            keyframes.push_back({key[0].get<float>(), key[1].get<float>()});
        }
        // A curve whose keys were all skipped is still bound; it evaluates to 0.
        clip->AddCurve(property->get<std::string>(), AnimationCurve(std::move(keyframes)));
    }
    return clip;
}

}  // namespace platform
