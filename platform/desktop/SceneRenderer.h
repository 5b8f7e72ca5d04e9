#pragma once

#include "platform/desktop/Image.h"
#include "platform/math/Color.h"
#include "platform/ui/Rect.h"

#include <memory>

namespace platform {

class DrawList;
class TextRasterizer;

// Draws a DrawList with GL 3.3 core: when the list asks for shadows, the casters' depth from
// the directional light into a shadow map; one instanced draw per primitive shape with the lit
// program (Lambert from one directional light, per vertex, receivers darkened where the map
// says a caster is between them and the light), then particles, ribbons and labels with the
// unlit textured program. Needs the window's GL context current for its whole life.
class SceneRenderer {
public:
    // Null, logged, when the context is older than 3.3 or a program fails to build. Without a
    // text rasteriser labels are left out.
    static std::unique_ptr<SceneRenderer> Create(std::unique_ptr<TextRasterizer> text);
                        ~SceneRenderer();

    // The light every lit mesh gets besides the directional one's.
    static Color        Ambient();

    void                Draw(const DrawList& list, int width, int height);
    // Draws only the list's meshes into a viewport (pixels from the bottom-left), over what is
    // there, cut to the clip: the UI's model mounts.
    void                DrawModels(const DrawList& list, const Rect& viewport, const Rect& clip);
    // Clears to the colour and draws nothing, for a frame with no camera.
    void                DrawEmpty(int width, int height);
    // The picture drawn so far this frame (before the buffers are swapped).
    Image               ReadPixels(int width, int height) const;

private:
    struct Impl;
    explicit            SceneRenderer(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl;
};

}  // namespace platform
