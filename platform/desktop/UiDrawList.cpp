/*
 * Turns the widget trees of the persistent and active scenes into one ordered list of draw
 * commands for a frame. Build clears the last frame's list, notes what the model mounts show,
 * walks the trees with Collect, sorts the entries by depth and then emits each as textured
 * triangles or as a model view. Collect hands alpha, clip and depths down the tree in a NodeState,
 * and the Emit methods map local units to screen pixels with the origin and two axes Build stores
 * in each entry. Vertices go through ClipToRound and then Append, which relies on the new ones
 * being the last in the shared array. Label lines, model views and scratch vectors outlive the
 * frame to be used again.
 */
#include "platform/desktop/UiDrawList.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/desktop/ModelTable.h"
#include "platform/math/Mathf.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIFocus.h"
#include "platform/ui/UIModelMount.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

namespace platform {
namespace {

constexpr float kMinAlpha = 0.001f;
constexpr int kLabelCacheFrames = 120;          // labels unseen this long are forgotten
// The longest fan is a full radial fill: the centre, the start, four corners and the end, seven
// points in all.
constexpr int kMaxFillPoints = 8;

Rect Intersect(const Rect& a, const Rect& b) {
    const Vector2 low = Vector2::Max(a.Min(), b.Min());
    // Where the rectangles do not meet, high is lifted to low, giving a zero-sized rectangle that
    // IsEmpty recognises and never a negative size.
    const Vector2 high = Vector2::Max(low, Vector2::Min(a.Max(), b.Max()));
    return Rect::FromMinMax(low, high);
}

bool IsEmpty(const Rect& rect) {
    return rect.width <= 0.0f || rect.height <= 0.0f;
}

// The bounding box on screen of a local rectangle of a transform in a root's tree.
Rect OnScreen(const Transform& placement, const Rect& local, const UIRoot& root) {
    // All four corners are taken because a rotated rectangle's extremes can lie at any of them;
    // the result is then larger than the rectangle itself.
    const Vector2 corners[4] = {
        root.WorldToScreen(placement.TransformPoint(Vector3(local.XMin(), local.YMin(), 0.0f))),
        root.WorldToScreen(placement.TransformPoint(Vector3(local.XMin(), local.YMax(), 0.0f))),
        root.WorldToScreen(placement.TransformPoint(Vector3(local.XMax(), local.YMax(), 0.0f))),
        root.WorldToScreen(placement.TransformPoint(Vector3(local.XMax(), local.YMin(), 0.0f))),
    };
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        low = Vector2::Min(low, corner);
        high = Vector2::Max(high, corner);
    }
    return Rect::FromMinMax(low, high);
}

// Where a ray from a point inside the unit square leaves it.
Vector2 ExitPoint(const Vector2& from, float degrees) {
    // Angles run anticlockwise from the positive x axis, so 90 degrees points up.
    const Vector2 direction(std::cos(degrees * Mathf::kDeg2Rad), std::sin(degrees * Mathf::kDeg2Rad));
    constexpr float kNone = std::numeric_limits<float>::max();
    const auto along = [](float start, float step) {
        // How far to travel until this coordinate reaches 0 or 1. A step near zero never gets
        // there, so it yields a huge distance and the other axis decides.
        return step > 1e-6f ? (1.0f - start) / step : step < -1e-6f ? -start / step : kNone;
    };
    // The nearer border is the exit: from (0.5, 0.5) at 90 degrees, x gives kNone and y gives 0.5,
    // so the ray leaves at (0.5, 1). The clamp below removes rounding error.
    const float distance = std::min(along(from.x, direction.x), along(from.y, direction.y));
    return Vector2(std::clamp(from.x + direction.x * distance, 0.0f, 1.0f), std::clamp(from.y + direction.y * distance, 0.0f, 1.0f));
}

// The part of the unit square a filled sprite shows, as a fan from its first point. Horizontal
// fills grow from the left and vertical ones from the bottom (inverted: from the other side);
// radial ones sweep clockwise (inverted: anticlockwise) from the top (Radial90 and Radial360,
// about the bottom-left corner and the centre) or from the left (Radial180, about the bottom's
// middle; inverted from the right).
int FillShape(Sprite::FillDirection direction, bool invert, float amount, std::array<Vector2, kMaxFillPoints>& out) {
    amount = Mathf::Clamp01(amount);
    // No points means nothing to draw; EmitFan and EmitSprite both handle a count of zero.
    if (amount <= 0.0f) {
        return 0;
    }
    if (direction == Sprite::FillDirection::Horizontal || direction == Sprite::FillDirection::Vertical) {
        // An inverted fill keeps the far end: amount 0.25 covers 0.75 to 1.
        const float from = invert ? 1.0f - amount : 0.0f;
        const float to = invert ? 1.0f : amount;
        if (direction == Sprite::FillDirection::Horizontal) {
            // Both straight fills put the lowest corner at index 0 and the highest at index 2, and
            // EmitSprite reads those two as a rectangle.
            out = {Vector2(from, 0), Vector2(from, 1), Vector2(to, 1), Vector2(to, 0)};
        } else {
            out = {Vector2(0, from), Vector2(0, to), Vector2(1, to), Vector2(1, from)};
        }
        return 4;
    }
    Vector2 centre(0.5f, 0.5f);
    float start = 90.0f;
    float range = 360.0f;
    if (direction == Sprite::FillDirection::Radial90) {
        centre = Vector2(0.0f, 0.0f);
        start = invert ? 0.0f : 90.0f;
        range = 90.0f;
    } else if (direction == Sprite::FillDirection::Radial180) {
        centre = Vector2(0.5f, 0.0f);
        start = invert ? 0.0f : 180.0f;
        range = 180.0f;
    }
    // Angles grow anticlockwise, so a clockwise sweep counts down.
    const float turn = invert ? 1.0f : -1.0f;
    const float sweep = range * amount;
    int count = 0;
    out[static_cast<std::size_t>(count++)] = centre;
    out[static_cast<std::size_t>(count++)] = ExitPoint(centre, start);
    // The square's corners the sweep passes, in the order it passes them.
    std::array<std::pair<float, Vector2>, 4> corners{};
    int cornerCount = 0;
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 offset = corner - centre;
        // For Radial90 the centre is itself a corner, and a zero offset has no angle.
        if (offset.SqrMagnitude() < 1e-8f) {
            continue;
        }
        const float angle = std::atan2(offset.y, offset.x) * Mathf::kRad2Deg;
        // Degrees the sweep has turned when it meets this corner; adding 720 keeps fmod's argument
        // positive. For a clockwise Radial360 from 90, the corner (1, 1) lies at 45 and gives 45,
        // while (0, 1) lies at 135 and gives 315.
        const float passed = std::fmod((angle - start) * turn + 720.0f, 360.0f);
        // Corners right at the start or end are left out, because ExitPoint already supplies those
        // points.
        if (passed > 1e-3f && passed < sweep - 1e-3f) {
            corners[static_cast<std::size_t>(cornerCount++)] = {passed, corner};
        }
    }
    // Insertion sort by angle passed; there are at most four corners, and the fan needs them in
    // sweep order.
    for (int index = 1; index < cornerCount; ++index) {
        for (int back = index; back > 0 && corners[static_cast<std::size_t>(back)].first < corners[static_cast<std::size_t>(back - 1)].first; --back) {
            std::swap(corners[static_cast<std::size_t>(back)], corners[static_cast<std::size_t>(back - 1)]);
        }
    }
    for (int index = 0; index < cornerCount; ++index) {
        out[static_cast<std::size_t>(count++)] = corners[static_cast<std::size_t>(index)].second;
    }
    // Half of a clockwise Radial360 ends here with five points: the centre, (0.5, 1), (1, 1), (1,
    // 0) and (0.5, 0).
    out[static_cast<std::size_t>(count++)] = ExitPoint(centre, start + turn * sweep);
    return count;
}

// Replaces the alpha instead of multiplying it, since the alpha gathered by Collect already
// contains the widget's own.
Color Tinted(const Color& color, float alpha) {
    return Color(color.r, color.g, color.b, alpha);
}

// A root with no UICamera at or below it sorts at camera depth 0.
int CameraDepthOf(const GameObject& rootObject) {
    const UICamera* camera = rootObject.GetComponentInChildren<UICamera>(true);
    return camera != nullptr ? camera->cameraDepth : 0;
}

}  // namespace

// What a node inherits from above. Collect takes it by value, so a change made for one branch
// never reaches its siblings.
struct UiDrawList::NodeState {
    const UIRoot*       root = nullptr;
    float               alpha = 1.0f;
    Rect                clip;
    // The box of the nearest circular clip; empty means there is none.
    Rect                round;
    int                 cameraDepth = 0;
    int                 panelDepth = 0;
    int                 widgetDepth = 0;        // of the nearest widget at or above
    bool                meshesTaken = false;    // an entry above already draws the meshes here
};

UiDrawList::UiDrawList() = default;
UiDrawList::~UiDrawList() = default;

// Resetting modelCount frees the model views for reuse without destroying them. Cached label lines
// and resolved styles are not touched.
void UiDrawList::Clear() {
    vertices.clear();
    commands.clear();
    entries.clear();
    drawn.clear();
    modelViewports.clear();
    mountTargets.clear();
    modelCount = 0;
    order = 0;
}

void UiDrawList::Build(UiImageSource& images, ModelTable& models, int screenWidth, int screenHeight) {
    ++frame;
    Clear();
    screen = Rect(0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    if (!styles.Loaded()) {
        styles.Load();
    }
    Engine* engine = Engine::CurrentOrNull();
    // The list has been cleared by now, so without an engine the frame is empty, not a repeat of
    // the last one.
    if (engine == nullptr) {
        return;
    }
    // The persistent scene first: at equal depths the active scene's widgets are on top, as
    // the touch routing has it.
    for (Scene* scene : {&engine->PersistentScene(), &engine->ActiveScene()}) {
        // Both scenes are gone through before the first Collect, because Collect must know whether
        // a node belongs to a mount when it reaches it.
        CollectMountTargets(*scene);
    }
    for (Scene* scene : {&engine->PersistentScene(), &engine->ActiveScene()}) {
        for (const GameObject* object : scene->RootObjects()) {
            // A fresh state has no root, and nothing is recorded until the walk meets an enabled
            // UIRoot.
            Collect(object->GetTransform(), NodeState{});
        }
    }
    // Compares camera, panel, widget depth and then tree order, so a widget of depth 0 in a panel
    // of depth 2 lies over one of depth 50 in a panel of depth 1. Later entries are drawn over
    // earlier ones.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::make_tuple(a.cameraDepth, a.panelDepth, a.depth, a.order) <
               std::make_tuple(b.cameraDepth, b.panelDepth, b.depth, b.order);
    });
    for (Entry& entry : entries) {
        // Entries made for meshes have a null widget, so they must leave the loop before it is
        // used below.
        if (entry.models != nullptr) {
            EmitInPlace(entry, models);
            continue;
        }
        const Transform& placement = entry.widget->GetTransform();
        // The screen position of the local zero point, with the screen steps of one local unit
        // along x and y. A local point is then origin + ex * x + ey * y, which spares a full
        // transform for each vertex.
        entry.origin = entry.root->WorldToScreen(placement.TransformPoint(Vector3::Zero()));
        entry.ex = entry.root->WorldToScreen(placement.TransformPoint(Vector3(1.0f, 0.0f, 0.0f))) - entry.origin;
        entry.ey = entry.root->WorldToScreen(placement.TransformPoint(Vector3(0.0f, 1.0f, 0.0f))) - entry.origin;
        Emit(entry, images, models);
    }
    // Comes after the sorted entries, so the focus frame is drawn last.
    EmitFocus(images);
    if (frame % kLabelCacheFrames == 0) {
        // Every 120 frames, drops labels unseen for more than 120: one last drawn in frame 100
        // survives the sweep at 120 and goes at 240.
        std::erase_if(labelLines, [this](const auto& item) { return item.second.lastFrame + kLabelCacheFrames < frame; });
    }
}

// A white frame in a dark rim round the control the pad's focus rests on, over everything
// else, so it shows on light and dark buttons alike.
void UiDrawList::EmitFocus(UiImageSource& images) {
    const std::optional<Rect> focus = UIFocus::ShownRect();
    if (!focus) {
        return;
    }
    Entry entry;
    // The focus rectangle is used directly as screen pixels, so this entry has unit axes and no
    // widget behind it.
    entry.clip = screen;
    entry.origin = Vector2::Zero();
    entry.ex = Vector2(1.0f, 0.0f);
    entry.ey = Vector2(0.0f, 1.0f);
    const struct {
        Color           color;
        float           band;
        float           margin;
    } rings[] = {
        {kFocusRim, kFocusBand + 2.0f * kFocusRimBand, kFocusMargin + kFocusRimBand},
        {kFocusColor, kFocusBand, kFocusMargin},
    };
    // The dark ring goes first and is wider by kFocusRimBand on both sides, so the white one drawn
    // over it leaves a dark line outside and inside.
    for (const auto& ring : rings) {
        SpriteStyle style;
        // Separate keys keep the two rings from sharing one picture.
        style.key = ring.color == kFocusRim ? "PadFocusRim" : "PadFocus";
        style.shape = SpriteShape::Frame;
        style.color = ring.color;
        style.outline = ring.band;
        style.radius = 10.0f;
        const UiImage image = images.Sprite(style);
        // Texture 0 stands for no picture throughout this list.
        if (image.texture == 0) {
            return;
        }
        const Rect around(focus->x - ring.margin, focus->y - ring.margin, focus->width + 2.0f * ring.margin,
                          focus->height + 2.0f * ring.margin);
        EmitNineSlice(image, around, around, Color::White(), entry);
    }
}

// Hidden mounts too: what a mount shows stays its own while the mount is away.
void UiDrawList::CollectMountTargets(const Scene& scene) {
    for (const UIModelMount* mount : scene.FindObjectsOfType<UIModelMount>(true)) {
        // Stores the target's address, which Collect compares with each node it visits.
        mountTargets.push_back(&mount->Target());
    }
}

void UiDrawList::Collect(const Transform& node, NodeState state) {
    const GameObject& object = node.GetGameObject();
    // An inactive object takes its whole subtree with it.
    if (!object.ActiveSelf()) {
        return;
    }
    if (const UIRoot* root = object.GetComponent<UIRoot>(); root != nullptr && root->Enabled()) {
        // A root starts afresh: full alpha, the whole screen as clip and zero panel and widget
        // depths, whatever lay above it.
        state = NodeState{root, 1.0f, screen, Rect(), CameraDepthOf(object), 0, 0, false};
    }
    if (state.root != nullptr) {
        // The same product as Widget::FinalAlpha, gathered on the way down.
        if (const Widget* widget = object.GetComponent<Widget>()) {
            state.alpha *= widget->color.a;
        }
        if (const Panel* panel = object.GetComponent<Panel>()) {
            state.alpha *= panel->alpha;
            // The nearest panel's depth replaces the one above and is not added to it.
            state.panelDepth = panel->depth;
            if (panel->Clips()) {
                const Rect window = OnScreen(node, panel->LocalClipRect(), *state.root);
                state.clip = Intersect(state.clip, window);
                if (panel->clipping == Panel::Clipping::Circle) {
                    // An inner circle replaces an outer one, while the rectangular clip stays the
                    // intersection of all the windows on the way down.
                    state.round = window;
                }
            }
        }
        // Alpha only falls and clips only shrink further down.
        if (state.alpha <= kMinAlpha || IsEmpty(state.clip)) {
            // Returning here skips the children too.
            return;
        }
        bool firstWidget = true;
        for (const std::unique_ptr<Component>& component : object.Components()) {
            if (const auto* widget = dynamic_cast<const Widget*>(component.get()); widget != nullptr && widget->Enabled()) {
                // The entry holds raw pointers to the widget and its root, so the objects must
                // live until Build has emitted them. The empty braces are the screen axes, filled
                // in after sorting.
                entries.push_back(Entry{widget, nullptr, widget->depth, state.root, state.alpha, state.clip, state.round,
                                        state.cameraDepth, state.panelDepth, order++, {}, {}, {}});
                // Meshes further down sort by this depth. With several widgets on one object the
                // first enabled one sets it; with none, the value from above stays.
                state.widgetDepth = firstWidget ? widget->depth : state.widgetDepth;
                firstWidget = false;
            }
        }
        if (!state.meshesTaken) {
            // A mount draws this subtree itself, so its meshes must not appear in place as well.
            // Widgets below are still collected.
            if (std::find(mountTargets.begin(), mountTargets.end(), &node) != mountTargets.end()) {
                state.meshesTaken = true;
            } else if (const MeshRenderer* mesh = object.GetComponent<MeshRenderer>(); mesh != nullptr && mesh->Enabled()) {
                // The uppermost enabled mesh stands for its whole subtree; setting meshesTaken
                // afterwards stops the ones below from adding entries of their own.
                entries.push_back(Entry{nullptr, &node, state.widgetDepth, state.root, state.alpha, state.clip, state.round,
                                        state.cameraDepth, state.panelDepth, order++, {}, {}, {}});
                state.meshesTaken = true;
            }
        }
    }
    for (const Transform* child : node.Children()) {
        Collect(*child, state);
    }
}

void UiDrawList::Emit(const Entry& entry, UiImageSource& images, ModelTable& models) {
    const Widget& widget = *entry.widget;
    // Recorded whatever the type, so a widget that produces no triangles is in the list too.
    drawn.push_back(&widget);
    // ClipToRound reads this member, so it has to be set before the first vertex of the widget is
    // emitted.
    roundClip = entry.round;
    if (const auto* mount = dynamic_cast<const UIModelMount*>(&widget)) {
        EmitMount(*mount, entry, models);
    } else if (const auto* label = dynamic_cast<const Label*>(&widget)) {
        EmitLabel(*label, entry, images);
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&widget)) {
        EmitSprite(*sprite, entry, images);
    } else if (const auto* texture = dynamic_cast<const Texture*>(&widget)) {
        EmitTexture(*texture, entry, images);
    }
}

// Cuts the triangles from index first to the end of the array to the current round clip, in place,
// and returns how many vertices remain. That can be more than went in, or none, so Append must be
// given this count and not the original one.
int UiDrawList::ClipToRound(std::size_t first) {
    const int count = static_cast<int>(vertices.size() - first);
    if (IsEmpty(roundClip)) {
        return count;
    }
    // The ellipse as a many-sided polygon; each triangle is cut by its sides in turn and what
    // is left goes back as a fan.
    constexpr int kSides = 48;
    const Vector2 centre = roundClip.Center();
    const Vector2 radius(roundClip.width * 0.5f, roundClip.height * 0.5f);
    std::array<Vector2, kSides> corners{};
    for (int side = 0; side < kSides; ++side) {
        const float angle = 2.0f * Mathf::kPI * static_cast<float>(side) / static_cast<float>(kSides);
        corners[static_cast<std::size_t>(side)] = Vector2(centre.x + radius.x * std::cos(angle), centre.y + radius.y * std::sin(angle));
    }
    const auto lerp = [](const UiVertex& a, const UiVertex& b, float t) {
        const auto mix = [t](float x, float y) { return x + (y - x) * t; };
        return UiVertex{mix(a.x, b.x), mix(a.y, b.y), mix(a.u, b.u), mix(a.v, b.v),
                        Color(mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a))};
    };
    // Members used as scratch space, so their memory is kept between calls.
    std::vector<UiVertex>& kept = clipKept;
    std::vector<UiVertex>& polygon = clipPolygon;
    std::vector<UiVertex>& next = clipNext;
    kept.clear();
    for (std::size_t at = first; at + 2 < vertices.size(); at += 3) {
        polygon.assign(vertices.begin() + static_cast<std::ptrdiff_t>(at), vertices.begin() + static_cast<std::ptrdiff_t>(at + 3));
        for (int side = 0; side < kSides && !polygon.empty(); ++side) {
            const Vector2 a = corners[static_cast<std::size_t>(side)];
            // The remainder joins the last corner back to the first.
            const Vector2 b = corners[static_cast<std::size_t>((side + 1) % kSides)];
            // Inside is on the left of a side: the corners run anticlockwise.
            const auto inside = [&](const UiVertex& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
            // One side of Sutherland-Hodgman clipping: next collects what is left of the polygon
            // after this cut and becomes the input of the following one.
            next.clear();
            for (std::size_t index = 0; index < polygon.size(); ++index) {
                const UiVertex& from = polygon[index];
                const UiVertex& to = polygon[(index + 1) % polygon.size()];
                // Proportional to the distance from the side, and positive inside.
                const float dFrom = inside(from);
                const float dTo = inside(to);
                if (dFrom >= 0.0f) {
                    next.push_back(from);
                }
                if ((dFrom >= 0.0f) != (dTo >= 0.0f)) {
                    // The edge crosses the side, so the crossing point is added. With 3 inside and
                    // -1 outside, t is 3 / 4. The signs differ, so the divisor cannot be zero.
                    // Colour and texture coordinates are mixed by the same t.
                    next.push_back(lerp(from, to, dFrom / (dFrom - dTo)));
                }
            }
            polygon.swap(next);
        }
        // The clipped triangle is still convex, so a fan from its first point covers it: five
        // points make three triangles, and fewer than three make none.
        for (std::size_t index = 1; index + 1 < polygon.size(); ++index) {
            kept.push_back(polygon[0]);
            kept.push_back(polygon[index]);
            kept.push_back(polygon[index + 1]);
        }
    }
    // Drops the uncut triangles and puts the cut ones in their place; vertices before first stay
    // as they were.
    vertices.resize(first);
    vertices.insert(vertices.end(), kept.begin(), kept.end());
    return static_cast<int>(kept.size());
}

// Expects the vertices to be at the end of the array already, in whole triangles.
void UiDrawList::Append(std::uint32_t texture, const Rect& clip, int vertexCount) {
    if (vertexCount <= 0) {
        return;
    }
    if (!commands.empty()) {
        UiDrawCommand& last = commands.back();
        // Joins the previous command when texture and clip agree, which saves a draw call. Only
        // the last command is considered, because joining an earlier one would change what lies on
        // top.
        if (last.kind == UiDrawCommand::Kind::Triangles && last.texture == texture && last.clip == clip) {
            last.count += vertexCount;
            return;
        }
    }
    UiDrawCommand command;
    command.texture = texture;
    // With 30 vertices in the array and 6 of them new, the command starts at 24.
    command.first = static_cast<int>(vertices.size()) - vertexCount;
    command.count = vertexCount;
    command.clip = clip;
    commands.push_back(command);
}

// Corners and texture coordinates run bottom-left, top-left, top-right, bottom-right.
void UiDrawList::EmitQuad(std::uint32_t texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4], const Color& color,
                          const Rect& clip) {
    const std::size_t first = vertices.size();
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const int index : {0, 1, 2, 0, 2, 3}) {
        const auto at = static_cast<std::size_t>(index);
        vertices.push_back(UiVertex{corners[at].x, corners[at].y, uvs[at].x, uvs[at].y, color});
    }
    Append(texture, clip, ClipToRound(first));
}

// Draws a convex part of a rectangle as triangles around points[0]. The points lie in the unit
// square and place both the corner in the rectangle and its spot in the picture, so a partial fill
// shows part of the picture and does not squeeze it.
void UiDrawList::EmitFan(const UiImage& image, const Rect& rect, const Vector2* points, int count, const Color& color,
                         const Entry& entry) {
    if (count < 3) {
        return;
    }
    const auto vertex = [&](const Vector2& unit) {
        const Vector2 local(rect.x + unit.x * rect.width, rect.y + unit.y * rect.height);
        const Vector2 onScreen = entry.origin + entry.ex * local.x + entry.ey * local.y;
        // Pictures run top-down, the unit square bottom-up.
        return UiVertex{onScreen.x, onScreen.y, image.uv.x + unit.x * image.uv.width,
                        image.uv.y + (1.0f - unit.y) * image.uv.height, color};
    };
    const std::size_t first = vertices.size();
    // A count of n gives n - 2 triangles: four points make two.
    for (int index = 1; index + 1 < count; ++index) {
        vertices.push_back(vertex(points[0]));
        vertices.push_back(vertex(points[index]));
        vertices.push_back(vertex(points[index + 1]));
    }
    Append(image.texture, entry.clip, ClipToRound(first));
}

// Stretches a picture over a rectangle in a three by three grid whose outer cells keep the
// border's size, drawing just the part inside visible. The grid is laid over the full rect, so a
// partly filled sprite keeps its corners in place.
void UiDrawList::EmitNineSlice(const UiImage& image, const Rect& rect, const Rect& visible, const Color& color,
                               const Entry& entry) {
    const float border = static_cast<float>(image.border);
    // A rectangle too small for both borders shares its width between them: 20 wide with a border
    // of 14 gives 10 each, and the middle column, now empty, is skipped.
    const float bx = std::min(border, rect.width * 0.5f);
    const float by = std::min(border, rect.height * 0.5f);
    // The border as a share of the picture's area in the texture: a uv width of 0.5 over 64 pixels
    // with a border of 16 gives 0.125.
    const float ub = image.width > 0 ? image.uv.width * border / static_cast<float>(image.width) : 0.0f;
    const float vb = image.height > 0 ? image.uv.height * border / static_cast<float>(image.height) : 0.0f;
    const float xs[4] = {rect.XMin(), rect.XMin() + bx, rect.XMax() - bx, rect.XMax()};
    const float ys[4] = {rect.YMin(), rect.YMin() + by, rect.YMax() - by, rect.YMax()};
    const float us[4] = {image.uv.x, image.uv.x + ub, image.uv.x + image.uv.width - ub, image.uv.x + image.uv.width};
    // Runs from high to low because rows are counted from the bottom and pictures are stored from
    // the top.
    const float vs[4] = {image.uv.y + image.uv.height, image.uv.y + image.uv.height - vb, image.uv.y + vb, image.uv.y};
    const auto map = [&](float x, float y) { return entry.origin + entry.ex * x + entry.ey * y; };
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const Rect cell = Rect::FromMinMax(Vector2(xs[column], ys[row]), Vector2(xs[column + 1], ys[row + 1]));
            const Rect shown = Intersect(cell, visible);
            // An empty cell must be skipped before the lambdas below divide by its width and
            // height.
            if (IsEmpty(cell) || IsEmpty(shown)) {
                continue;
            }
            // Texture coordinates follow the part of the cell that shows.
            const auto u = [&](float x) { return us[column] + (us[column + 1] - us[column]) * (x - cell.x) / cell.width; };
            const auto v = [&](float y) { return vs[row] + (vs[row + 1] - vs[row]) * (y - cell.y) / cell.height; };
            const Vector2 corners[4] = {map(shown.XMin(), shown.YMin()), map(shown.XMin(), shown.YMax()),
                                        map(shown.XMax(), shown.YMax()), map(shown.XMax(), shown.YMin())};
            const Vector2 uvs[4] = {Vector2(u(shown.XMin()), v(shown.YMin())), Vector2(u(shown.XMin()), v(shown.YMax())),
                                    Vector2(u(shown.XMax()), v(shown.YMax())), Vector2(u(shown.XMax()), v(shown.YMin()))};
            // The cells share texture and clip, so Append can gather them into one command.
            EmitQuad(image.texture, corners, uvs, color, entry.clip);
        }
    }
}

void UiDrawList::EmitSprite(const Sprite& sprite, const Entry& entry, UiImageSource& images) {
    // The reference points into the table's cache and stays valid while other names are looked up.
    const SpriteStyle& style = styles.Find(sprite.spriteName);
    const UiImage image = images.Sprite(style);
    const Rect rect = sprite.LocalRect();
    const Color color = Tinted(sprite.color, entry.alpha);
    const bool filled = sprite.type == Sprite::Type::Filled;
    const bool straightFill = sprite.fillDirection == Sprite::FillDirection::Horizontal ||
                              sprite.fillDirection == Sprite::FillDirection::Vertical;
    const bool sliced = style.Sliced() && image.border > 0;
    std::array<Vector2, kMaxFillPoints> points{};
    if (image.texture != 0) {
        // A nine-slice can be cut only by a rectangle, so radial fills stretch the whole picture
        // as a fan even when the style is sliced.
        if (filled && !(sliced && straightFill)) {
            const int count = FillShape(sprite.fillDirection, sprite.invert, sprite.FillAmount(), points);
            EmitFan(image, rect, points.data(), count, color, entry);
        } else if (sliced) {
            Rect visible = rect;
            if (filled) {
                const int count = FillShape(sprite.fillDirection, sprite.invert, sprite.FillAmount(), points);
                // Points 0 and 2 are opposite corners: a left fill of 0.25 on a rect 200 wide
                // shows its first 50 units. An empty fill gives an empty rectangle, and each cell
                // is skipped.
                visible = count == 0 ? Rect() : Rect::FromMinMax(Vector2(rect.x + points[0].x * rect.width, rect.y + points[0].y * rect.height),
                                                                  Vector2(rect.x + points[2].x * rect.width, rect.y + points[2].y * rect.height));
            }
            EmitNineSlice(image, rect, visible, color, entry);
        } else {
            points = {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
            EmitFan(image, rect, points.data(), 4, color, entry);
        }
    }
    // An icon is not cut by a fill, so a filled sprite shows it only when full. It does not depend
    // on the shape having a picture.
    if (!style.icon.empty() && (!filled || sprite.FillAmount() >= 1.0f)) {
        EmitIcon(style, rect, color, entry, images);
    }
}

void UiDrawList::EmitTexture(const Texture& texture, const Entry& entry, UiImageSource& images) {
    // A picture that came as a file wins over the generated look of its name.
    UiImage image = texture.textureName.empty() ? UiImage{} : images.Picture(texture.textureName);
    const bool picture = image.texture != 0;
    const SpriteStyle& style = styles.Find(texture.textureName);
    if (!picture) {
        image = images.Sprite(style);
    }
    if (image.texture == 0) {
        return;
    }
    // uvRect picks a part of the picture, from its bottom-left corner.
    const Rect part = texture.uvRect;
    const Rect whole = image.uv;
    // Measures from the top where uvRect measures from the bottom: y = 0 with height 0.5 starts
    // halfway down and takes the lower half. The result is scaled into the area the picture
    // already has within its texture.
    image.uv = Rect(whole.x + part.x * whole.width, whole.y + (1.0f - part.y - part.height) * whole.height,
                    part.width * whole.width, part.height * whole.height);
    const std::array<Vector2, 4> corners{Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
    const Color color = Tinted(texture.color, entry.alpha);
    // Drawn as one stretched quad, even when the style's shape would be sliced as a sprite.
    EmitFan(image, texture.LocalRect(), corners.data(), 4, color, entry);
    // A picture from a file stands alone; the icon belongs to the generated look.
    if (!picture && !style.icon.empty()) {
        EmitIcon(style, texture.LocalRect(), color, entry, images);
    }
}

void UiDrawList::EmitIcon(const SpriteStyle& style, const Rect& rect, const Color& tint, const Entry& entry,
                          UiImageSource& images) {
    const float size = std::min(rect.width, rect.height) * style.iconScale;
    // Asks for the glyph at the size it will have on screen: 38.4 units at 2 pixels a unit is
    // 76.8, so 77 pixels. Huge icons stop at kMaxPixelSize.
    const int pixels = std::clamp(Mathf::RoundToInt(size * entry.ey.Magnitude()), 0, kMaxPixelSize);
    if (pixels < 1) {
        return;
    }
    const UiImage glyph = images.Text(style.icon, pixels);
    if (glyph.texture == 0) {
        return;
    }
    // Leads from glyph pixels back to local units and makes up for the rounding and the cap, so a
    // capped glyph is enlarged to the size wanted.
    const float unitsPerPixel = size / static_cast<float>(pixels);
    const Vector2 centre = rect.Center();
    // The tint carries the widget's gathered alpha, so the icon fades along with its sprite.
    const Color color(style.iconColor.r * tint.r, style.iconColor.g * tint.g, style.iconColor.b * tint.b, style.iconColor.a * tint.a);
    // Half the glyph to the left of and above the centre, since EmitTextImage takes the top-left
    // corner and y points up.
    EmitTextImage(glyph, centre.x - static_cast<float>(glyph.width) * unitsPerPixel * 0.5f,
                  centre.y + static_cast<float>(glyph.height) * unitsPerPixel * 0.5f, unitsPerPixel, color, entry);
}

// Draws a text picture with its top-left corner at a local point. Unrotated text at about its
// native size is moved to whole pixels; other text follows the widget's axes.
void UiDrawList::EmitTextImage(const UiImage& image, float left, float top, float unitsPerPixel, const Color& color,
                               const Entry& entry) {
    const float width = static_cast<float>(image.width);
    const float height = static_cast<float>(image.height);
    const Rect& uv = image.uv;
    const Vector2 uvs[4] = {Vector2(uv.x, uv.y + uv.height), Vector2(uv.x, uv.y), Vector2(uv.x + uv.width, uv.y),
                            Vector2(uv.x + uv.width, uv.y + uv.height)};
    const bool upright = std::fabs(entry.ex.y) < 1e-3f && std::fabs(entry.ey.x) < 1e-3f;
    // Within 2 % of one picture pixel per screen pixel on both axes.
    const bool nativeScale = std::fabs(entry.ex.x * unitsPerPixel - 1.0f) < 0.02f && std::fabs(entry.ey.y * unitsPerPixel - 1.0f) < 0.02f;
    if (upright && nativeScale) {
        const Vector2 topLeft = entry.origin + entry.ex * left + entry.ey * top;
        // Rounding the corner and using the picture's own size puts each of its pixels on one
        // screen pixel, where a fraction would blur the letters.
        const float x = std::round(topLeft.x);
        const float y = std::round(topLeft.y);
        const Vector2 corners[4] = {Vector2(x, y - height), Vector2(x, y), Vector2(x + width, y), Vector2(x + width, y - height)};
        EmitQuad(image.texture, corners, uvs, color, entry.clip);
        return;
    }
    const float right = left + width * unitsPerPixel;
    const float bottom = top - height * unitsPerPixel;
    const auto map = [&](float x, float y) { return entry.origin + entry.ex * x + entry.ey * y; };
    // Rotated or rescaled text has no pixel grid to keep to, so its corners are mapped like those
    // of other quads.
    const Vector2 corners[4] = {map(left, bottom), map(left, top), map(right, top), map(right, bottom)};
    EmitQuad(image.texture, corners, uvs, color, entry.clip);
}

// Returns the label's runs, split again only when something they depend on has changed. The sweep
// in Build may erase the entry, so the reference is good for the current frame only.
const UiDrawList::LabelLines& UiDrawList::LinesOf(const Label& label) {
    LabelLines& cached = labelLines[&label];
    // A negative lastFrame marks an entry just created by the lookup above. Comparing the contents
    // also covers a new label that sits at a forgotten one's address.
    if (cached.lastFrame < 0 || cached.text != label.Text() || cached.printed != label.ProcessedText() ||
        !(cached.color == label.color) || cached.encoded != label.supportEncoding) {
        cached.text = label.Text();
        cached.printed = label.ProcessedText();
        cached.color = label.color;
        cached.encoded = label.supportEncoding;
        cached.lines = label.PrintedRuns();
    }
    // Marks the label as seen, which keeps it out of the next sweep.
    cached.lastFrame = frame;
    return cached;
}

void UiDrawList::EmitLabel(const Label& label, const Entry& entry, UiImageSource& images) {
    const int fontSize = label.FinalFontSize();
    // The font size in screen pixels, so scaled text is rendered at its real size and not
    // stretched; unitsPerPixel below undoes the scale when placing it.
    const int pixels = std::min(Mathf::RoundToInt(static_cast<float>(fontSize) * entry.ey.Magnitude()), kMaxPixelSize);
    if (fontSize <= 0 || pixels < 1) {
        return;
    }
    const LabelLines& text = LinesOf(label);
    const float unitsPerPixel = static_cast<float>(fontSize) / static_cast<float>(pixels);
    const float lineStep = label.LineStep();
    // The last line has no gap after it: three lines with a step of 24 and a spacing of 4 are 68
    // high.
    const float blockHeight = static_cast<float>(text.lines.size()) * lineStep - static_cast<float>(label.spacingY);
    // The pivot aligns the text: left, centred or right; from the top, the middle or the bottom.
    const Rect rect = label.LocalRect();
    const Vector2 pivot = label.PivotOffset();
    // The thresholds turn the pivot into three cases: above 0.75 hangs the block from the top,
    // below 0.25 stands it on the bottom, and the rest centres it.
    const float top = pivot.y > 0.75f ? rect.YMax() : pivot.y < 0.25f ? rect.YMin() + blockHeight : rect.Center().y + blockHeight * 0.5f;
    // Takes the label's own alpha out of the gathered one, to be multiplied by each run's alpha
    // instead: a label at 0.5 under a parent at 0.8 has 0.4 gathered and a scale of 0.8. The test
    // avoids dividing by zero.
    const float alphaScale = label.color.a > 0.0f ? entry.alpha / label.color.a : entry.alpha;
    // Every line is placed first, so the effect's copies of all lines go under the text of all.
    placedRuns.clear();
    for (std::size_t line = 0; line < text.lines.size(); ++line) {
        const std::vector<TextMarkup::Run>& runs = text.lines[line];
        const std::size_t first = placedRuns.size();
        float lineWidth = 0.0f;
        for (const TextMarkup::Run& run : runs) {
            const UiImage image = label.font ? images.TextInFamily(label.font->Family(), run.text, pixels) : images.Text(run.text, pixels);
            placedRuns.push_back(PlacedRun{image, 0.0f, 0.0f, run.color});
            // Uses the advance, not the picture's width, so runs sit as far apart as the font
            // asks.
            lineWidth += placedRuns.back().image.advance * unitsPerPixel;
        }
        // Needs the width of the complete line, which is why the runs are measured in one loop and
        // placed in a second.
        float x = pivot.x < 0.25f ? rect.XMin() : pivot.x > 0.75f ? rect.XMax() - lineWidth : rect.Center().x - lineWidth * 0.5f;
        const float baseline = top - static_cast<float>(line) * lineStep - label.LineAscent();
        for (std::size_t index = first; index < placedRuns.size(); ++index) {
            PlacedRun& placed = placedRuns[index];
            placed.left = x;
            // The baseline row of each picture lands on the line's baseline, so runs whose
            // pictures differ in height still line up.
            placed.top = baseline + static_cast<float>(placed.image.baseline) * unitsPerPixel;
            x += placed.image.advance * unitsPerPixel;
        }
    }
    const Color& effect = label.effectColor;
    const Color effectColor(effect.r, effect.g, effect.b, std::clamp(effect.a * entry.alpha, 0.0f, 1.0f));
    // Each offset draws the whole text once more in the effect's colour, ahead of the real text
    // and so beneath it.
    for (const Vector2& offset : label.EffectOffsets()) {
        for (const PlacedRun& placed : placedRuns) {
            if (placed.image.texture != 0) {
                EmitTextImage(placed.image, placed.left + offset.x, placed.top + offset.y, unitsPerPixel, effectColor, entry);
            }
        }
    }
    for (const PlacedRun& placed : placedRuns) {
        // A run without a picture draws nothing, but its advance has already moved the runs after
        // it.
        if (placed.image.texture != 0) {
            const Color& runColor = placed.color;
            EmitTextImage(placed.image, placed.left, placed.top, unitsPerPixel,
                          Color(runColor.r, runColor.g, runColor.b, std::clamp(runColor.a * alphaScale, 0.0f, 1.0f)), entry);
        }
    }
}

// Hands out the first unused view, making one when none is left. It does not claim the view:
// modelCount moves on only in AddModelsCommand, so a view that stays unclaimed is handed out
// again.
DrawList& UiDrawList::NextModelView() {
    if (modelCount == modelViews.size()) {
        modelViews.push_back(std::make_unique<DrawList>());
    }
    return *modelViews[modelCount];
}

// Must follow a NextModelView call whose view has been built, since it reads the view at
// modelCount.
void UiDrawList::AddModelsCommand(const Rect& viewport, const Rect& clip) {
    // No meshes means no command, and the slot stays free.
    if (modelViews[modelCount]->MeshInstanceCount() == 0) {
        return;
    }
    UiDrawCommand command;
    command.kind = UiDrawCommand::Kind::Models;
    // The same index finds the view in modelViews and its rectangle in modelViewports, so both
    // advance together.
    command.models = static_cast<int>(modelCount);
    command.clip = clip;
    // A models command at the end also stops Append from joining triangles across it, which keeps
    // the models between the widgets below and above.
    commands.push_back(command);
    modelViewports.push_back(viewport);
    ++modelCount;
}

void UiDrawList::EmitMount(const UIModelMount& mount, const Entry& entry, ModelTable& models) {
    const Rect viewport = OnScreen(mount.GetTransform(), mount.LocalRect(), *entry.root);
    const Rect clip = Intersect(entry.clip, viewport);
    // Less than a pixel shows nothing, and the test also keeps the aspect ratio below from
    // dividing by zero.
    if (viewport.width < 1.0f || viewport.height < 1.0f || IsEmpty(clip)) {
        return;
    }
    // The view is shaped by the mount's full rectangle and the clip only hides parts of it, so a
    // model scrolled half out of a panel is cut off and not squeezed.
    NextModelView().BuildModelView(mount.Target(), ModelView{mount.viewAngles, mount.fieldOfView, mount.margin},
                                   viewport.width / viewport.height, models);
    AddModelsCommand(viewport, clip);
}

void UiDrawList::EmitInPlace(const Entry& entry, ModelTable& models) {
    // An empty screen has no aspect ratio to divide out.
    if (IsEmpty(screen)) {
        return;
    }
    NextModelView().BuildInPlace(*entry.models, *entry.root, screen.width / screen.height, models);
    // In-place models use the whole screen as viewport, so the panels above them act through the
    // clip alone.
    AddModelsCommand(screen, entry.clip);
}

}  // namespace platform
