#pragma once

#include "platform/desktop/DrawList.h"
#include "platform/desktop/SpriteStyleTable.h"
#include "platform/desktop/UiImageSource.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextMarkup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class Label;
class Scene;
class ModelTable;
class Sprite;
class Texture;
class Transform;
class UIModelMount;
class UIRoot;
class Widget;

// A corner of a UI triangle, in screen pixels from the bottom-left corner.
struct UiVertex {
    float               x = 0.0f;
    float               y = 0.0f;
    float               u = 0.0f;
    float               v = 0.0f;
    Color               color;
};

// One step of drawing the UI: a run of triangles from one texture, or a model mount's meshes.
// Both are cut to the clip (pixels).
struct UiDrawCommand {
    enum class Kind { Triangles, Models };

    Kind                kind = Kind::Triangles;
    std::uint32_t       texture = 0;
    int                 first = 0;              // Triangles: vertices
    int                 count = 0;
    int                 models = -1;            // Models: index of the mount's view
    Rect                clip;
};

// What one frame draws of the UI, gathered from every UI tree of the loaded scenes without
// touching GL: each visible widget in depth order (UI camera, then panel, then widget depth,
// then hierarchy order: the order the touch routing finds the topmost by), with its final alpha, cut to the clipping panels above it, placed on
// the screen by its root's scale. Sprites become generated shapes (sliced, filled, with icons),
// labels coloured runs of text, model mounts views of their meshes. Meshes placed in a UI tree
// that no mount shows (a shop tile's turning model) are drawn where the tree puts them, at the
// depth of the widget above them. Buffers are kept between
// frames so a steady frame allocates little.
class UiDrawList {
public:
    static constexpr int kMaxPixelSize = 256;
    static constexpr Color kFocusColor = Color(1.0f, 1.0f, 1.0f, 1.0f);  // the pad's focus frame
    static constexpr Color kFocusRim = Color(0.05f, 0.05f, 0.1f, 0.85f);
    static constexpr float kFocusBand = 4.0f;                             // pixels
    static constexpr float kFocusRimBand = 3.0f;
    static constexpr float kFocusMargin = 5.0f;

                        UiDrawList();
                        ~UiDrawList();

    void                Build(UiImageSource& images, ModelTable& models, int screenWidth, int screenHeight);

    const std::vector<UiVertex>& Vertices() const { return vertices; }
    const std::vector<UiDrawCommand>& Commands() const { return commands; }
    const DrawList&     ModelsView(int index) const { return *modelViews[static_cast<std::size_t>(index)]; }
    const Rect&         ModelsViewport(int index) const { return modelViewports[static_cast<std::size_t>(index)]; }
    // Widgets drawn this frame, in drawing order.
    const std::vector<const Widget*>& DrawnWidgets() const { return drawn; }
    SpriteStyleTable&   Styles() { return styles; }

private:
    // A widget, or a UI tree's meshes, to draw, with what its place in the tree gives it.
    struct Entry {
        const Widget*   widget = nullptr;
        const Transform* models = nullptr;      // meshes at and under this node, drawn in place
        int             depth = 0;
        const UIRoot*   root = nullptr;
        float           alpha = 1.0f;           // its own times every widget's and panel's above
        Rect            clip;                   // pixels
        Rect            round;                  // pixels: the ellipse in it clips too; empty for none
        int             cameraDepth = 0;
        int             panelDepth = 0;
        int             order = 0;
        // Its local units on the screen: origin + ex * x + ey * y.
        Vector2         origin;
        Vector2         ex;
        Vector2         ey;
    };
    struct NodeState;
    // A label's printed lines cut into coloured runs, kept while its text stays the same.
    struct LabelLines {
        std::string     text;
        std::string     printed;
        Color           color;
        bool            encoded = true;
        std::vector<std::vector<TextMarkup::Run>> lines;
        int             lastFrame = -1;
    };

    // A run of a label's text where it goes, in the label's units.
    struct PlacedRun {
        UiImage         image;
        float           left = 0.0f;
        float           top = 0.0f;
        Color           color;
    };

    void                Clear();
    void                Collect(const Transform& node, NodeState state);
    void                Emit(const Entry& entry, UiImageSource& images, ModelTable& models);
    void                EmitSprite(const Sprite& sprite, const Entry& entry, UiImageSource& images);
    void                EmitTexture(const Texture& texture, const Entry& entry, UiImageSource& images);
    void                EmitLabel(const Label& label, const Entry& entry, UiImageSource& images);
    void                EmitMount(const UIModelMount& mount, const Entry& entry, ModelTable& models);
    void                EmitInPlace(const Entry& entry, ModelTable& models);
    // A pooled view for the next models command.
    DrawList&           NextModelView();
    void                AddModelsCommand(const Rect& viewport, const Rect& clip);
    void                CollectMountTargets(const Scene& scene);
    void                EmitFocus(UiImageSource& images);
    void                EmitIcon(const SpriteStyle& style, const Rect& rect, const Color& tint, const Entry& entry,
                                 UiImageSource& images);
    // The picture sliced over the rectangle, showing only the part inside `visible`.
    void                EmitNineSlice(const UiImage& image, const Rect& rect, const Rect& visible, const Color& color,
                                      const Entry& entry);
    // A line of text or a glyph with its top-left corner at a local point; whole pixels when
    // the widget is upright at the picture's scale, so text stays sharp.
    void                EmitTextImage(const UiImage& image, float left, float top, float unitsPerPixel, const Color& color,
                                      const Entry& entry);
    // A shape given by points of the unit square, drawn over a rectangle with its picture.
    void                EmitFan(const UiImage& image, const Rect& rect, const Vector2* points, int count,
                                const Color& color, const Entry& entry);
    void                EmitQuad(std::uint32_t texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4],
                                 const Color& color, const Rect& clip);
    void                Append(std::uint32_t texture, const Rect& clip, int vertexCount);
    // Cuts the triangles from a vertex on to the round window of the widget being drawn; the
    // number of vertices left.
    int                 ClipToRound(std::size_t first);
    const LabelLines&   LinesOf(const Label& label);

    SpriteStyleTable    styles;
    std::vector<UiVertex> vertices;
    std::vector<UiDrawCommand> commands;
    std::vector<std::unique_ptr<DrawList>> modelViews;   // pooled; the first modelCount are this frame's
    std::vector<Rect>   modelViewports;
    std::size_t         modelCount = 0;
    std::vector<Entry>  entries;
    std::vector<const Transform*> mountTargets;     // their meshes are the mounts' to show
    std::vector<const Widget*> drawn;
    std::vector<PlacedRun> placedRuns;              // reused per label
    std::unordered_map<const Label*, LabelLines> labelLines;
    Rect                screen;
    Rect                roundClip;                      // of the entry being drawn
    std::vector<UiVertex> clipKept;                 // reused by ClipToRound
    std::vector<UiVertex> clipPolygon;
    std::vector<UiVertex> clipNext;
    int                 order = 0;
    int                 frame = 0;
};

}  // namespace platform
