#pragma once

namespace platform {

class Scene;

// A platform service the frame loop drives (physics, navigation, input, rendering, audio).
// Each hook runs at its place in the frame; see Engine.h.
class EngineSystem {
public:
    virtual             ~EngineSystem() = default;
    virtual void        PollInput() {}
    virtual void        FixedStep(float fixedDeltaTime) { (void)fixedDeltaTime; }
    virtual void        Render() {}
    virtual void        SceneLoaded(Scene& scene) { (void)scene; }
    virtual void        SceneUnloading(Scene& scene) { (void)scene; }
};

}  // namespace platform
