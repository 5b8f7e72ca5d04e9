/*
 * Plays named clips and blends their curves into named float values. ReadFields or AddClip fills
 * the list of states, Play and CrossFade set their enabled flags, weights and fade rates, and
 * Advance moves time and weights once per Update. Each sampled state adds weighted curve results
 * to the shared values list, and ApplyValues then turns those sums into the numbers GetValue
 * returns. Values outlive the clips that wrote them, so stopping a clip does not reset what the
 * owner reads.
 */
#include "platform/anim/Animation.h"

#include "platform/assets/FieldReader.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr std::array<EnumName<WrapMode>, 5> kWrapModeNames{{
    {"Default", WrapMode::Default},
    {"Once", WrapMode::Once},
    {"Loop", WrapMode::Loop},
    {"PingPong", WrapMode::PingPong},
    {"ClampForever", WrapMode::ClampForever},
}};

}  // namespace

// Clips are read before defaultClip because AddClip puts the first clip's name into an empty
// defaultClip, and a configured name must be able to replace it. A clip that is missing or cannot
// be parsed is skipped and the others still load.
void Animation::ReadFields(const FieldReader& fields) {
    std::vector<std::string> clipPaths;
    fields.Read("clips", clipPaths);
    for (const std::string& path : clipPaths) {
        const std::optional<std::string> text = Resources::LoadText(path);
        if (!text) {
            Log::Errorf("Animation on '{}': clip '{}' not found", Name(), path);
            continue;
        }
        if (std::shared_ptr<const AnimationClip> clip = AnimationClip::FromJson(*text)) {
            AddClip(std::move(clip));
        }
    }
    fields.Read("defaultClip", defaultClip);
    fields.Read("playAutomatically", playAutomatically);
    fields.Read("wrapMode", wrapMode, kWrapModeNames);
    fields.Read("useUnscaledTime", useUnscaledTime);
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) {
        Log::Errorf("Animation on '{}': clip '{}' added without data; ignored", Name(), name);
        return;
    }
    if (name.empty()) {
        name = clip->Name();
    }
    if (defaultClip.empty()) {
        defaultClip = name;
    }
    // Adding under a name already in use swaps the clip data but keeps the state's time, weight
    // and fade, so playback goes on with the new curves.
    if (AnimationState* existing = GetState(name)) {
        existing->clip = std::move(clip);
        return;
    }
    AnimationState state;
    state.clip = std::move(clip);
    state.name = std::move(name);
    // Growing the vector may move the states, so a pointer from an earlier GetState must not be
    // used after a clip is added.
    states.push_back(std::move(state));
}

AnimationState* Animation::GetState(std::string_view name) {
    return const_cast<AnimationState*>(static_cast<const Animation*>(this)->GetState(name));
}

const AnimationState* Animation::GetState(std::string_view name) const {
    const auto found = std::find_if(states.begin(), states.end(), [name](const AnimationState& state) { return state.name == name; });
    return found != states.end() ? &*found : nullptr;
}

// Returns false so that the play commands can log and fail in one statement.
bool Animation::ReportUnknown(std::string_view name) const {
    Log::Warningf("Animation on '{}': the animation state '{}' could not be played because it couldn't be found", Name(), name);
    return false;
}

bool Animation::Play() {
    return Play(defaultClip);
}

bool Animation::Play(std::string_view name) {
    // The lookup comes before any change, so an unknown name leaves the current playback as it
    // was.
    AnimationState* target = GetState(name);
    if (target == nullptr) {
        return ReportUnknown(name);
    }
    for (AnimationState& state : states) {
        if (&state != target) {
            state.enabled = false;
            state.time = 0.0f;
            state.weight = 0.0f;
            state.fadeRate = 0.0f;
        }
    }
    // The target's time is left alone: a running clip carries on, and a stopped one was already
    // rewound. Clearing fadeRate ends a fade that was under way, so the full weight stays.
    target->enabled = true;
    target->weight = 1.0f;
    target->fadeTarget = 1.0f;
    target->fadeRate = 0.0f;
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    // Written as a negated comparison so that NaN, like zero or a negative length, switches at
    // once; it also keeps the divisions below valid.
    if (!(fadeLength > 0.0f)) {
        return Play(name);
    }
    AnimationState* target = GetState(name);
    if (target == nullptr) {
        return ReportUnknown(name);
    }
    for (AnimationState& state : states) {
        if (&state != target && state.enabled) {
            state.fadeTarget = 0.0f;
            // The rate brings each weight to 0 in fadeLength seconds: a weight of 0.5 over 0.25 s
            // falls by 2 per second. The floor keeps the rate above 0 for a state with no weight,
            // since a rate of 0 means no fade and Advance would never disable it.
            state.fadeRate = std::max(state.weight, 1e-4f) / fadeLength;
        }
    }
    // A target that is already playing keeps its time and weight and fades up from there, even if
    // it was fading out.
    if (!target->enabled) {
        target->enabled = true;
        target->time = 0.0f;
        target->weight = 0.0f;
    }
    target->fadeTarget = 1.0f;
    target->fadeRate = std::max(1.0f - target->weight, 1e-4f) / fadeLength;
    return true;
}

void Animation::Stop() {
    for (AnimationState& state : states) {
        state.enabled = false;
        state.time = 0.0f;
        state.weight = 0.0f;
        state.fadeRate = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = GetState(name)) {
        state->enabled = false;
        state->time = 0.0f;
        state->weight = 0.0f;
        state->fadeRate = 0.0f;
    }
}

bool Animation::IsPlaying() const {
    return std::any_of(states.begin(), states.end(), [](const AnimationState& state) { return state.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state != nullptr && state->enabled;
}

// The most specific setting wins: the state's mode, then the component's, then the clip's. Default
// at all three levels becomes Once, so callers never get Default back.
WrapMode Animation::ResolveWrapMode(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) {
        return state.wrapMode;
    }
    if (wrapMode != WrapMode::Default) {
        return wrapMode;
    }
    return state.clip->GetWrapMode() == WrapMode::Default ? WrapMode::Once : state.clip->GetWrapMode();
}

float Animation::ClipTime(const AnimationState& state) const {
    const float length = state.Length();
    // A clip without length has one pose, at time 0. Returning here also keeps fmod from dividing
    // by zero.
    if (length <= 0.0f) {
        return 0.0f;
    }
    const float time = std::max(0.0f, state.time);
    switch (ResolveWrapMode(state)) {
    case WrapMode::Loop:
        return std::fmod(time, length);
    case WrapMode::PingPong: {
        // The phase runs over a forward and a backward pass. With length 2 and time 3, the phase
        // is 3 and the result is 4 - 3 = 1, on the way back.
        const float phase = std::fmod(time, 2.0f * length);
        return phase <= length ? phase : 2.0f * length - phase;
    }
    case WrapMode::Default:
    case WrapMode::Once:
    case WrapMode::ClampForever:
        return std::min(time, length);
    }
    return time;
}

// Adds one state's curves to the running sums, matching properties by name so that clips driving
// the same property blend. Nothing is visible through GetValue until ApplyValues runs.
void Animation::Accumulate(const AnimationState& state, float clipTime, float weight) {
    for (const AnimationClip::Binding& binding : state.clip->Bindings()) {
        auto found = std::find_if(values.begin(), values.end(),
                                  [&binding](const Value& value) { return value.property == binding.property; });
        if (found == values.end()) {
            values.push_back({binding.property});
            // push_back may have reallocated the list, so the iterator is taken again.
            found = values.end() - 1;
        }
        found->weightedSum += binding.curve.Evaluate(clipTime) * weight;
        found->weightSum += weight;
    }
}

void Animation::ApplyValues() {
    for (Value& value : values) {
        if (value.weightSum > 0.0f) {
            value.value = value.weightedSum / value.weightSum;
        }
        value.weightedSum = 0.0f;
        value.weightSum = 0.0f;
    }
}

void Animation::Sample() {
    for (const AnimationState& state : states) {
        if (state.enabled) {
            // A clip sampled by hand counts fully even before any fade has given it weight.
            Accumulate(state, ClipTime(state), std::max(state.weight, 1e-4f));
        }
    }
    ApplyValues();
}

void Animation::Advance(float deltaTime) {
    if (!(deltaTime > 0.0f)) {
        return;
    }
    for (AnimationState& state : states) {
        if (!state.enabled) {
            continue;
        }
        state.time += deltaTime * state.speed;
        // Noted before the weight moves, because the step that reaches the target clears fadeRate
        // and the fade-out could no longer be recognised below.
        const bool fadingOut = state.fadeRate > 0.0f && state.fadeTarget == 0.0f;
        if (state.fadeRate > 0.0f) {
            const float change = state.fadeRate * deltaTime;
            // Clamping to the target makes the weight land on it exactly, which the equality test
            // below relies on.
            state.weight = state.fadeTarget > state.weight ? std::min(state.fadeTarget, state.weight + change)
                                                           : std::max(state.fadeTarget, state.weight - change);
            if (state.weight == state.fadeTarget) {
                state.fadeRate = 0.0f;
            }
        }
        const float weight = std::max(state.weight, 1e-4f);
        // A state that has finished fading out adds nothing in this step and is rewound, so a
        // later Play starts it from 0.
        if (fadingOut && state.weight <= 0.0f) {
            state.enabled = false;
            state.time = 0.0f;
            continue;
        }
        // Only Once ends by itself; ClampForever holds its last pose and stays enabled. The test
        // uses unwrapped time, and sampling must come before the rewind so that the final pose is
        // taken at the clip's length.
        const bool ended = ResolveWrapMode(state) == WrapMode::Once && state.time >= state.Length();
        Accumulate(state, ClipTime(state), weight);
        if (ended) {
            // The last pose stays in the values; the clip itself rewinds, as a finished one does.
            state.enabled = false;
            state.time = 0.0f;
            state.weight = 0.0f;
        }
    }
    ApplyValues();
}

bool Animation::HasValue(std::string_view property) const {
    return std::any_of(values.begin(), values.end(), [property](const Value& value) { return value.property == property; });
}

float Animation::GetValue(std::string_view property, float fallback) const {
    const auto found = std::find_if(values.begin(), values.end(), [property](const Value& value) { return value.property == property; });
    return found != values.end() ? found->value : fallback;
}

void Animation::Start() {
    // A clip started before Start runs is not replaced by the default one.
    if (playAutomatically && !defaultClip.empty() && !IsPlaying()) {
        Play();
    }
}

void Animation::Update() {
    Advance(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

}  // namespace platform
