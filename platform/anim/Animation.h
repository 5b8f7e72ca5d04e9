#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The legacy clip player for UI and effect clips: clips by name, Play, CrossFade, Stop, wrap
// modes, and the clips' float curves blended into named values the owner reads each frame.
class Animation : public Component {
public:
    // "clips" (resource paths of clip JSON texts, "Animation/UI/Show"), "defaultClip" (a clip
    // name; the first clip otherwise), "playAutomatically", "wrapMode" by name, "useUnscaledTime".
    void                ReadFields(const FieldReader& fields) override;

    // Clips. The name defaults to the clip's own; the first clip added is the default one.
    void                AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    int                 GetClipCount() const { return static_cast<int>(states.size()); }
    AnimationState*     GetState(std::string_view name);
    const AnimationState* GetState(std::string_view name) const;
    void                SetDefaultClip(std::string name) { defaultClip = std::move(name); }
    bool                PlayAutomatically() const { return playAutomatically; }
    void                SetPlayAutomatically(bool value) { playAutomatically = value; }
    // Applies to states whose own mode is Default; Default here defers to each clip.
    WrapMode            GetWrapMode() const { return wrapMode; }
    void                SetWrapMode(WrapMode value) { wrapMode = value; }
    bool                UseUnscaledTime() const { return useUnscaledTime; }
    void                SetUseUnscaledTime(bool value) { useUnscaledTime = value; }

    // Commands. Play stops the other clips; a clip already playing is not rewound. Unknown
    // names are logged and return false.
    bool                Play();
    bool                Play(std::string_view name);
    bool                CrossFade(std::string_view name, float fadeLength = 0.3f);
    void                Stop();
    void                Stop(std::string_view name);
    // Writes the values of the enabled clips at their current times, without advancing.
    void                Sample();
    // One step of deltaTime seconds, as a frame does.
    void                Advance(float deltaTime);

    // Queries.
    bool                IsPlaying() const;
    bool                IsPlaying(std::string_view name) const;
    bool                HasValue(std::string_view property) const;
    // The last sampled value of a curve's property, or fallback when no clip has written it.
    float               GetValue(std::string_view property, float fallback = 0.0f) const;

protected:
    void                Start() override;
    void                Update() override;

private:
    struct Value {
        std::string     property;
        float           value = 0.0f;
        float           weightedSum = 0.0f;
        float           weightSum = 0.0f;
    };

    WrapMode            ResolveWrapMode(const AnimationState& state) const;
    // Where in the clip a state's time falls under its wrap mode.
    float               ClipTime(const AnimationState& state) const;
    void                Accumulate(const AnimationState& state, float clipTime, float weight);
    void                ApplyValues();
    bool                ReportUnknown(std::string_view name) const;

    std::vector<AnimationState> states;
    std::vector<Value>  values;
    std::string         defaultClip;
    WrapMode            wrapMode = WrapMode::Default;
    bool                playAutomatically = true;
    bool                useUnscaledTime = false;
};

}  // namespace platform
