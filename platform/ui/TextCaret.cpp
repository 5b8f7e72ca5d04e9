/*
 * Places and blinks a text field's caret. Show creates or reuses the bar, sizes and colours it
 * from the label, moves it to LocalPoint and restarts the blink; Blink then changes only its
 * alpha, and Hide deactivates it without destroying it.
 */
#include "platform/ui/TextCaret.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int kMinBarWidth = 2;
constexpr int kFontUnitsPerBarUnit = 14;        // the bar thickens with the font

// The line's left end, as the label aligns its lines.
float LineStart(const Label& label, float lineWidth) {
    // Horizontal pivots under 0.25 align left, over 0.75 right, and the rest centre: a 40-wide
    // line in a rectangle from 0 to 100 then starts at 30.
    const Rect rect = label.LocalRect();
    const float pivotX = label.PivotOffset().x;
    if (pivotX < 0.25f) {
        return rect.XMin();
    }
    return pivotX > 0.75f ? rect.XMax() - lineWidth : rect.Center().x - lineWidth * 0.5f;
}

}  // namespace

Vector2 TextCaret::LocalPoint(const Label& label, int charsBefore) {
    const int fontSize = label.FinalFontSize();
    std::vector<std::string> lines = label.PrintedLines();
    // Empty text still gets one line, so the caret has a place and the index below is valid.
    if (lines.empty()) {
        lines.emplace_back();
    }
    // The printed lines hold the text in order, so the character's line is found by counting.
    int remaining = std::max(charsBefore, 0);
    std::size_t line = 0;
    // The strict comparison keeps a caret at a line's end on that line: with "abc" and "de", 3
    // stays after "c" and 4 comes after "d".
    while (line + 1 < lines.size() && remaining > Utf8::CountChars(lines[line])) {
        remaining -= Utf8::CountChars(lines[line]);
        ++line;
    }
    const std::string& text = lines[line];
    const float before = Label::MeasureLine(Utf8::Truncate(text, remaining), fontSize);
    const float x = LineStart(label, Label::MeasureLine(text, fontSize)) + before;

    const float lineStep = static_cast<float>(fontSize + label.spacingY);
    // There is one gap fewer than lines: three lines at font size 20 and spacing 4 make 3 * 24 - 4
    // = 68.
    const float blockHeight = static_cast<float>(lines.size()) * lineStep - static_cast<float>(label.spacingY);
    const Rect rect = label.LocalRect();
    const float pivotY = label.PivotOffset().y;
    const float top = pivotY > 0.75f ? rect.YMax() : pivotY < 0.25f ? rect.YMin() + blockHeight : rect.Center().y + blockHeight * 0.5f;
    // Half a font size below the line's top is its middle; in that 68-high block centred on 0, the
    // second line lies at 34 - 24 - 10 = 0.
    const float y = top - static_cast<float>(line) * lineStep - static_cast<float>(fontSize) * 0.5f;
    return Vector2(x, y);
}

Texture* TextCaret::Bar(Label& label) {
    // An existing bar keeps its parent, so a caret should stay with one label.
    if (Texture* existing = bar.Get()) {
        return existing;
    }
    GameObject& object = label.GetGameObject().GetScene().CreateObject("Caret", &label.GetTransform());
    Texture& made = object.AddComponent<Texture>();
    made.textureName = "UI_WHITE";
    bar = Ref<Texture>(made);
    return &made;
}

void TextCaret::Show(Label& label, int charsBefore) {
    Texture* shape = Bar(label);
    const int fontSize = label.FinalFontSize();
    // Font size 42 gives a width of 3; size 20 would give 1 and is raised to 2.
    shape->SetDimensions(std::max(kMinBarWidth, fontSize / kFontUnitsPerBarUnit), fontSize);
    shape->depth = label.depth + 1;
    shape->color = Color(label.color.r, label.color.g, label.color.b, 1.0f);
    const Vector2 at = LocalPoint(label, charsBefore);
    shape->GetTransform().SetLocalPosition(Vector3(std::round(at.x), std::round(at.y), 0.0f));
    shape->GetGameObject().SetActive(true);
    // Restarting the phase here is what keeps the caret solid while typing goes on.
    shownAt = Time::UnscaledTime();
    shown = true;
}

void TextCaret::Hide() {
    shown = false;
    if (Texture* shape = bar.Get()) {
        shape->GetGameObject().SetActive(false);
    }
}

void TextCaret::Blink() {
    Texture* shape = bar.Get();
    if (!shown || shape == nullptr) {
        return;
    }
    // At 1.2 s after Show the phase is 0.14 of a 1.06 s cycle, so the bar is solid again.
    const float phase = std::fmod(Time::UnscaledTime() - shownAt, 2.0f * kBlinkSeconds);
    shape->SetAlpha(phase < kBlinkSeconds ? 1.0f : 0.0f);
}

}  // namespace platform
