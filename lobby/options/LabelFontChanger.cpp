/*
 * Loads the font once on waking; ChangeFont then assigns it and has the label process its text
 * again.
 */
#include "lobby/options/LabelFontChanger.h"

namespace game {

void LabelFontChanger::Awake() {
    hindiFont = platform::Font::Load(kHindiFontPath);
}

void LabelFontChanger::ChangeFont(platform::Label& label) const {
    label.font = hindiFont;
    label.ProcessText();
}

}  // namespace game
