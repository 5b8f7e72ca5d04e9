/*
 * Holds the display's size, density and focus in one shared state that the static accessors read
 * and write. Readers poll it and compare SizeVersion with a remembered value to notice a resize.
 */
#include "platform/core/Screen.h"

#include <algorithm>

namespace platform {
namespace {

struct ScreenState {
    int                 width = 1280;
    int                 height = 720;
    float               dpi = 96.0f;
    bool                focused = true;
    bool                resizable = false;
    int                 sizeVersion = 0;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }
bool Screen::HasFocus() { return State().focused; }
int Screen::SizeVersion() { return State().sizeVersion; }

void Screen::SetSize(int width, int height) {
    ScreenState& state = State();
    // At least one pixel each way, so an aspect ratio never divides by zero.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Only a real change counts: setting 1280 by 720 on the defaults leaves the version at 0.
    if (width != state.width || height != state.height) {
        state.width = width;
        state.height = height;
        ++state.sizeVersion;
    }
}

// Kept at 1 or above.
void Screen::SetDpi(float dpi) { State().dpi = std::max(dpi, 1.0f); }
void Screen::SetFocus(bool focused) { State().focused = focused; }
bool Screen::IsResizable() { return State().resizable; }
void Screen::SetResizable(bool resizable) { State().resizable = resizable; }

}  // namespace platform
