#pragma once

#include "platform/anim/AnimationCurve.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How a legacy clip's time maps past its end. Default defers to the clip's own mode.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// A named clip for the legacy clip player: a length and float curves bound to property names
// that the owner of the Animation reads ("alpha", "scale", ...). From JSON:
//   { "name": "AbilitySelection_Show", "length": 0.3, "wrapMode": "Once",
//     "curves": [ {"property": "alpha", "keys": [[0, 0], [0.3, 1]]} ] }
class AnimationClip {
public:
    struct Binding {
        std::string     property;
        AnimationCurve  curve;
    };

                        AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);
    // Null (and a log line) when the text is not a usable clip.
    static std::shared_ptr<const AnimationClip> FromJson(std::string_view text);

    AnimationClip&      AddCurve(std::string property, AnimationCurve curve);

    const std::string&  Name() const { return name; }
    float               Length() const { return length; }
    WrapMode            GetWrapMode() const { return wrapMode; }
    const std::vector<Binding>& Bindings() const { return bindings; }

private:
    std::string         name;
    float               length;
    WrapMode            wrapMode;
    std::vector<Binding> bindings;
};

}  // namespace platform
