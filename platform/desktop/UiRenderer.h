#pragma once

#include <memory>

namespace platform {

class FontSet;
class SceneRenderer;
class UiDrawList;
class UiImageSource;

// Draws a UiDrawList over the frame with GL 3.3 core: screen-space triangles with straight
// alpha, each run cut to its clip by the scissor, model mounts through the scene renderer. It
// is also the draw list's picture source: generated sprite shapes go onto shared atlas pages,
// lines of text into textures of their own that are dropped once unused for a while, pictures
// that came as files into a texture each, decoded when first drawn and dropped once taken away. Needs the
// window's GL context current for its whole life.
class UiRenderer {
public:
    static constexpr int kAtlasSize = 1024;
    static constexpr int kTextKeepFrames = 300;

    // Null, logged, when the program does not build. Without fonts text is left out.
    static std::unique_ptr<UiRenderer> Create(std::shared_ptr<FontSet> fonts);
                        ~UiRenderer();

    UiImageSource&      Images();
    void                Draw(const UiDrawList& list, int width, int height, SceneRenderer& models);
    int                 TextTextureCount() const;
    // Textures of pictures that came as files (UiPictures), decoded once each.
    int                 PictureTextureCount() const;
    int                 AtlasPageCount() const;

private:
    struct Impl;
    explicit            UiRenderer(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl;
};

}  // namespace platform
