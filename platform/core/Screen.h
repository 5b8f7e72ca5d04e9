#pragma once

namespace platform {

// The display the game draws to. Headless runs keep a fixed size; the desktop front end updates it
// on resize, and the layout code reads it every frame.
class Screen {
public:
    static int          Width();
    static int          Height();
    static float        Dpi();
    static bool         HasFocus();
    static void         SetSize(int width, int height);
    static void         SetDpi(float dpi);
    static void         SetFocus(bool focused);
    // The player can change the screen's size as the game runs (a desktop window); a phone's
    // screen only changes when a foldable opens or closes.
    static bool         IsResizable();
    static void         SetResizable(bool resizable);
    // Counts size changes so layout code can notice a resize without a callback.
    static int          SizeVersion();
};

}  // namespace platform
