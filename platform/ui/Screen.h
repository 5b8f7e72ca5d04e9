#pragma once

namespace platform {

// The size of the screen the UI lays itself out for, in pixels. The desktop front end sets it
// from its window; headless runs and tests set whatever size they want to check.
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int          Width();
    static int          Height();
    // Sizes below one pixel are raised to one so aspect ratios stay finite.
    static void         SetSize(int width, int height);
};

}  // namespace platform
