/*
 * Measures how far a label's text stands out by comparing four captured frames pixel by pixel: as
 * drawn, with the label off, with its letters in magenta, and with the label off again. Read stops
 * the clock and alters the label for the captures, puts back what it changed, and only then
 * counts, working on the stored pictures. ReadAllShown chooses its labels first and hands them to
 * Read one at a time, so the others stay drawn meanwhile. Pixels are counted from the picture's
 * bottom-left corner, and an ink box whose right is below its left means that no letter pixel was
 * found.
 */
#include "app/tests/LabelReading.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/desktop/Image.h"
#include "platform/time/Time.h"
#include "platform/ui/Tweener.h"
#include "platform/ui/UIRoot.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using platform::Color;
using platform::Vector2;

constexpr int kMargin = 12;                     // pixels around the rectangle: outlines, overflow
// Colour distance, with channels in 0..1, from which a pixel counts as changed. Magenta blended at
// 10% over black is only 0.14 away, so the faintest antialiased edges are left out.
constexpr float kGlyphDistance = 0.2f;

// The contrast a reader sees between two colours: the ratio of their relative luminances, with
// the sRGB curve undone, as accessibility guidelines measure it (1 to 21).
float Luminance(const Color& c) {
    // The weights add up to 1, so white gives 1 and black 0. A channel of 0.5 is only about 0.21
    // once the curve is undone.
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(const Color& a, const Color& b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    // The larger value goes on top, so the order of the arguments does not matter. The 0.05 keeps
    // black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Alpha is left out. Unlike Contrast, this also notices a change of hue at equal brightness, which
// finding the letters needs.
float Distance(const Color& a, const Color& b) {
    const float r = a.r - b.r;
    const float g = a.g - b.g;
    const float bl = a.b - b.b;
    return std::sqrt(r * r + g * g + bl * bl);
}

// Each ancestor's name goes in front, so the root ends up first, as in Root/Button/Text. Siblings
// with the same name share a path.
std::string PathOf(const platform::GameObject& object) {
    std::string path = object.Name();
    for (const platform::Transform* up = object.GetTransform().Parent(); up != nullptr; up = up->Parent()) {
        path = up->GetGameObject().Name() + "/" + path;
    }
    return path;
}

struct PixelBox {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;

    // Right and top are exclusive: left 10 and right 20 hold the ten columns 10 to 19, and the
    // default box holds nothing.
    bool Contains(int x, int y) const { return x >= left && x < right && y >= bottom && y < top; }
};

// The label's rectangle on the picture, grown by a margin.
PixelBox BoxOf(const platform::Label& label, const platform::Image& picture, int margin) {
    PixelBox box;
    const platform::Rect rect = LabelReading::ScreenRect(label);
    // ScreenRect returns an empty rectangle for a widget without a UIRoot. The zero box then keeps
    // Read's loops from running, and the reading has no letter pixels.
    if (rect.width <= 0.0f) {
        return box;
    }
    const Vector2 low = rect.Min();
    const Vector2 high = rect.Max();
    // Edges round outwards, so partly covered pixels belong to the box, and are then clamped to
    // the picture. Edges at 100.4 and 180.2 with a margin of 12 give 88 and 193.
    box.left = std::max(static_cast<int>(std::floor(low.x)) - margin, 0);
    box.bottom = std::max(static_cast<int>(std::floor(low.y)) - margin, 0);
    box.right = std::min(static_cast<int>(std::ceil(high.x)) + margin, picture.Width());
    box.top = std::min(static_cast<int>(std::ceil(high.y)) + margin, picture.Height());
    return box;
}

// A shadow or outline made of a second label under the first: it is read with the first.
bool IsCopy(const platform::Label& label) {
    // Only the direct parent is looked at, and the texts must be equal, so a child label with
    // words of its own is still read.
    const platform::Transform* parent = label.GetTransform().Parent();
    const platform::Label* above = parent != nullptr ? parent->GetGameObject().GetComponent<platform::Label>() : nullptr;
    return above != nullptr && above->ProcessedText() == label.ProcessedText();
}

}  // namespace

LabelReading LabelReading::Read(platform::DesktopFrontEnd& frontEnd, platform::Label& label) {
    const float timeScale = platform::Time::TimeScale();
    platform::Time::SetTimeScale(0.0f);
    const Color color = label.color;
    const platform::Label::Effect effect = label.effectStyle;
    // A fading banner's tween would put back the colours the reading sets.
    std::vector<platform::Tweener*> held;
    for (platform::Tweener* tween : label.GetGameObject().GetComponents<platform::Tweener>()) {
        // Only tweens that were running are noted, so one that was already off stays off
        // afterwards.
        if (tween->Enabled()) {
            tween->SetEnabled(false);
            held.push_back(tween);
        }
    }
    const platform::Image drawn = frontEnd.CaptureFrame();
    // Switched off rather than made clear: a disabled button keeps setting its caption's colour.
    label.SetEnabled(false);
    const platform::Image without = frontEnd.CaptureFrame();
    label.SetEnabled(true);
    // The effect goes too, or the pixels of an outline or shadow could be counted as letters.
    label.color = Color(1.0f, 0.0f, 1.0f, 1.0f);
    label.effectStyle = platform::Label::Effect::None;
    const platform::Image loud = frontEnd.CaptureFrame();
    label.SetEnabled(false);
    // What still moves on a stopped clock (a model's idle turn) is no part of the label.
    const platform::Image withoutAgain = frontEnd.CaptureFrame();
    // The label ends up enabled whatever it was on entry; ReadAllShown passes only visible ones.
    // The colours go back before the tweens and the clock do.
    label.SetEnabled(true);
    label.color = color;
    label.effectStyle = effect;
    for (platform::Tweener* tween : held) {
        tween->SetEnabled(true);
    }
    platform::Time::SetTimeScale(timeScale);

    LabelReading reading;
    reading.path = PathOf(label.GetGameObject());
    reading.text = label.ProcessedText();
    const PixelBox box = BoxOf(label, drawn, kMargin);
    // The wide box is searched and the exact one tells which letter pixels overflow. Letters
    // further out than the margin are not seen.
    const PixelBox frame = BoxOf(label, drawn, 0);
    for (int y = box.bottom; y < box.top; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            // An outline or a shadow draws the letters' shapes outside their own pixels.
            const Color behind = without.PixelFromBottom(x, y);
            if (Distance(withoutAgain.PixelFromBottom(x, y), behind) >= kGlyphDistance) {
                continue;
            }
            const bool letter = Distance(loud.PixelFromBottom(x, y), behind) >= kGlyphDistance;
            reading.glyphPixels += letter ? 1 : 0;
            if (letter) {
                // The initial right of -1 marks an empty box. Without this case the initial left
                // of 0 would win every std::min.
                const bool first = reading.inkRight < reading.inkLeft;
                reading.inkLeft = first ? x : std::min(reading.inkLeft, x);
                reading.inkRight = first ? x : std::max(reading.inkRight, x);
                reading.inkBottom = first ? y : std::min(reading.inkBottom, y);
                reading.inkTop = first ? y : std::max(reading.inkTop, y);
            }
            reading.outsidePixels += letter && !frame.Contains(x, y) ? 1 : 0;
            // This counts outside the letters too, so an outline can carry unclear text: 200
            // letter pixels with 150 clear outline pixels give a Share of 0.75. Share can also
            // exceed 1.
            reading.clearPixels += Contrast(drawn.PixelFromBottom(x, y), behind) >= kMinContrast ? 1 : 0;
        }
    }
    return reading;
}

std::vector<LabelReading> LabelReading::ReadAllShown(platform::DesktopFrontEnd& frontEnd, std::string_view under) {
    std::vector<platform::Label*> shown;
    std::vector<platform::GameObject*> tops;
    if (!under.empty()) {
        // A path that finds no object gives an empty result, not an error, so a caller that
        // expects labels has to check for that.
        if (platform::GameObject* top = platform::GameObject::Find(under)) {
            tops.push_back(top);
        }
    } else {
        platform::Engine& engine = platform::Engine::Current();
        for (platform::Scene* scene : {&engine.PersistentScene(), &engine.ActiveScene()}) {
            tops.insert(tops.end(), scene->RootObjects().begin(), scene->RootObjects().end());
        }
    }
    for (platform::GameObject* object : tops) {
        for (platform::Label* label : object->GetComponentsInChildren<platform::Label>()) {
            if (label->IsVisible() && !label->ProcessedText().empty() && !IsCopy(*label)) {
                shown.push_back(label);
            }
        }
    }
    // The list is complete before the first Read, because Read switches labels off and on and
    // captures frames.
    std::vector<LabelReading> readings;
    for (platform::Label* label : shown) {
        readings.push_back(Read(frontEnd, *label));
    }
    return readings;
}

platform::Rect LabelReading::InkBounds() const {
    if (inkRight < inkLeft) {
        return {};
    }
    // The ink limits name the last pixels themselves, so one is added to reach their far edge:
    // columns 10 to 19 become a width of 10.
    return platform::Rect::FromMinMax(Vector2(static_cast<float>(inkLeft), static_cast<float>(inkBottom)),
                                      Vector2(static_cast<float>(inkRight + 1), static_cast<float>(inkTop + 1)));
}

bool LabelReading::InkInside(const platform::Rect& area) const {
    const platform::Rect ink = InkBounds();
    // The width test makes a label without ink fail; its zero rectangle would otherwise lie inside
    // any area that contains the origin.
    return ink.width > 0.0f && ink.XMin() >= area.XMin() && ink.XMax() <= area.XMax() && ink.YMin() >= area.YMin() &&
           ink.YMax() <= area.YMax();
}

platform::Rect LabelReading::ScreenRect(const platform::Widget& widget) {
    const platform::UIRoot* root = platform::UIRoot::ForObject(widget.GetGameObject());
    if (root == nullptr) {
        return {};
    }
    const auto corners = widget.WorldCorners();
    Vector2 low = root->WorldToScreen(corners[0]);
    Vector2 high = low;
    // Taking the extremes of all the corners gives a proper bounding box for a turned or mirrored
    // widget as well.
    for (const auto& corner : corners) {
        low = Vector2::Min(low, root->WorldToScreen(corner));
        high = Vector2::Max(high, root->WorldToScreen(corner));
    }
    return platform::Rect::FromMinMax(low, high);
}

std::string LabelReading::Describe() const {
    return path + " \"" + text + "\": " + std::to_string(clearPixels) + " of " + std::to_string(glyphPixels) + " letter pixels stand out";
}

std::string LabelReading::DescribeFit() const {
    return path + " \"" + text + "\": " + std::to_string(outsidePixels) + " of " + std::to_string(glyphPixels) +
           " letter pixels outside its frame";
}

}  // namespace game
