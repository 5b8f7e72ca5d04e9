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
    // Counts size changes so layout code can notice a resize without a callback.
    static int          SizeVersion();
};

}  // namespace platform
