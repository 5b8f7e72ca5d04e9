#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {

class Label;
class Texture;

// The blinking bar a text field shows where typing goes: a thin bar in the label's colour,
// made under the label when first shown, placed at the printed position of the characters
// before it. It shows solid for a moment after every change, as carets do.
class TextCaret {
public:
    static constexpr float kBlinkSeconds = 0.53f;  // on, then off, for as long each

    // At that many printed characters into the label's text.
    void                Show(Label& label, int charsBefore);
    void                Hide();
    // Called every frame while shown.
    void                Blink();
    bool                IsShown() const { return shown; }

    // The local point of the label (on the middle of its line) where that character begins.
    static Vector2      LocalPoint(const Label& label, int charsBefore);

private:
    Texture*            Bar(Label& label);

    Ref<Texture>        bar;
    float               shownAt = 0.0f;
    bool                shown = false;
};

}  // namespace platform
