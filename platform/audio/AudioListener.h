#pragma once

#include "platform/core/Component.h"

namespace platform {

// The ears of the scene, usually on the camera; interface sounds play on its object. Its
// static volume scales every sound of the current engine.
class AudioListener : public Component {
public:
    static float        Volume();
    static void         SetVolume(float value);
    bool                WantsUpdate() const override { return false; }
};

}  // namespace platform
