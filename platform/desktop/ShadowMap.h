#pragma once

#include <memory>

namespace platform {

class DrawList;

// The scene's depth seen from the directional light, which the lit program tests receivers
// against. One square depth texture and its framebuffer; needs the window's GL context current
// for its whole life.
class ShadowMap {
public:
    static constexpr int kSize = 2048;
    static constexpr int kTextureUnit = 1;      // the lit program samples it there

    // Null, logged, when the depth framebuffer or its program cannot be made: no shadows then.
    static std::unique_ptr<ShadowMap> Create();
                        ~ShadowMap();
                        ShadowMap(const ShadowMap&) = delete;
    ShadowMap&          operator=(const ShadowMap&) = delete;

    // Makes the map the target and its program current for the casters' draws; End puts the
    // window's framebuffer and a viewport of that size back.
    void                Begin(const DrawList& list) const;
    void                End(int width, int height) const;
    // Binds the map on its texture unit for the lit program.
    void                Bind() const;

private:
    struct Impl;
    explicit            ShadowMap(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl;
};

}  // namespace platform
