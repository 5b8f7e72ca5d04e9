// The desktop window's size as the player changes it: full screen with F11 and Alt+Enter,
// remembered for the next start, and a UI that lays itself out again after every change.
#include "app/tests/DesktopRunFixture.h"

#include "combat/input/JoystickController.h"
#include "combat/input/UIJoystick.h"
#include "platform/core/Screen.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/UIRoot.h"

#include <SDL.h>

#include <gtest/gtest.h>

namespace game {
namespace {

// Smaller than the virtual display (1280x720), so full screen shows as a change of size.
constexpr int kWindowWidth = 960;
// Without ShapeWindow's override the window could open at another size, and the switches back to
// 960x540 would have nothing definite to return to.
constexpr int kWindowHeight = 540;

class DesktopWindowSizeTest : public DesktopRunFixture {
protected:
    void ShapeWindow(platform::DesktopWindowSettings& window) const override {
        window.width = kWindowWidth;
        window.height = kWindowHeight;
    }
    static SDL_Window* Window() { return SDL_GL_GetCurrentWindow(); }
    // SDL2's desktop full-screen flag contains the bit of plain full screen too, so a non-zero
    // result means either kind.
    static bool IsFullscreen() { return (SDL_GetWindowFlags(Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }
    // Queues a key down and then its release, as a real tap would arrive. Nothing reacts until the
    // engine runs frames, so each call is followed by ScreenBecomes or RunFrames. Only the
    // scancode is filled in; the keycode stays zero.
    static void Press(SDL_Scancode key, Uint16 modifiers = KMOD_NONE) {
        for (const bool down : {true, false}) {
            SDL_Event event{};
            event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            event.key.keysym.scancode = key;
            event.key.keysym.mod = modifiers;
            event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&event);
        }
    }
    // Runs frames until width and height both match exactly, and returns false once kPatience is
    // used up, so a switch may take several frames.
    bool ScreenBecomes(int width, int height) {
        return engine->RunUntil([=] { return platform::Screen::Width() == width && platform::Screen::Height() == height; },
                                kPatience);
    }
    void Resize(int width, int height) {
        SDL_SetWindowSize(Window(), width, height);
        ASSERT_TRUE(ScreenBecomes(width, height)) << width << "x" << height;
        // The new size has arrived by now; two more frames give the UI time to lay itself out
        // before a caller measures it.
        engine->RunFrames(2);
    }
    // The default of -1 tells a choice that was never stored from a stored 0 (window) or 1 (full
    // screen).
    static int StoredChoice() { return platform::Prefs::Shared().GetInt(kFullscreenPref, -1); }
    // Dereferences both lookups unchecked, so call it only while a scene with a "UI Root" is
    // loaded.
    static platform::UIRoot& LobbyRoot() { return *platform::GameObject::Find("UI Root")->GetComponent<platform::UIRoot>(); }
};

TEST_F(DesktopWindowSizeTest, F11AndAltEnterSwitchFullScreenAndTheChoiceIsRemembered) {
    OpenLobby();
    ASSERT_FALSE(IsFullscreen());
    struct Step { SDL_Scancode key; Uint16 modifiers; bool fullscreen; int width; int height; const char* why; };
    // Each step starts from the state the one before left, so the order counts: full, window,
    // full, window. The last leaves a window, which the check of Enter alone relies on.
    const Step steps[] = {
        {SDL_SCANCODE_F11, KMOD_NONE, true, 1280, 720, "F11: the whole display"},
        {SDL_SCANCODE_RETURN, KMOD_LALT, false, kWindowWidth, kWindowHeight, "Alt+Enter: the window as it was"},
        {SDL_SCANCODE_RETURN, KMOD_RALT, true, 1280, 720, "the other Alt key"},
        {SDL_SCANCODE_F11, KMOD_NONE, false, kWindowWidth, kWindowHeight, "F11 again"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.why);
        Press(step.key, step.modifiers);
        ASSERT_TRUE(ScreenBecomes(step.width, step.height));
        EXPECT_EQ(IsFullscreen(), step.fullscreen);
        EXPECT_EQ(StoredChoice(), step.fullscreen ? 1 : 0);
    }
    Press(SDL_SCANCODE_RETURN);
    // No change is expected, so there is nothing to wait for: a fixed number of frames gives a
    // wrong switch its chance to show.
    engine->RunFrames(3);
    EXPECT_FALSE(IsFullscreen()) << "Enter alone is the game's";

    Press(SDL_SCANCODE_F11);
    ASSERT_TRUE(ScreenBecomes(1280, 720));
    // The next start of the game: a new window, full screen from the first frame.
    frontEnd.reset();
    // The front end was attached to this engine, so it is released first, and the old engine is
    // gone before the new one is made.
    engine.reset();
    engine = std::make_unique<platform::Engine>(platform::EngineSettings{.frameRate = 60.0f, .seed = 7});
    platform::DesktopOptions options;
    options.window.vsync = false;
    options.window.allowOffscreen = true;
    options.audio = false;
    // The same 960x540 is asked for again, so full screen after this start comes from the stored
    // choice of 1.
    ShapeWindow(options.window);
    frontEnd = AttachDesktopGame(*engine, options);
    ASSERT_TRUE(frontEnd);
    EXPECT_TRUE(IsFullscreen());
    Press(SDL_SCANCODE_F11);
    ASSERT_TRUE(ScreenBecomes(kWindowWidth, kWindowHeight)) << "and back to its window size";
}

TEST_F(DesktopWindowSizeTest, TheLobbyLaysItselfOutAgainForEveryWindowShape) {
    OpenLobby();
    platform::Widget* start = ScreenProbe::WidgetNamed(kStartButton);
    ASSERT_NE(start, nullptr);
    struct Shape { int width; int height; bool fitHeight; const char* why; };
    const Shape shapes[] = {
        {960, 720, false, "4:3 fits the width, so the start button at the right stays on the screen"},
        {1280, 480, true, "wider than 16:9 fits the height"},
        {720, 720, false, "square"},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.why);
        Resize(shape.width, shape.height);
        EXPECT_EQ(LobbyRoot().fitHeight, shape.fitHeight);
        // Exactly one axis is fitted at a time. 960x720 is 1.33 wide to high, below 16:9's 1.78,
        // so the width is fitted; 1280x480 is 2.67, so the height is.
        EXPECT_EQ(LobbyRoot().fitWidth, !shape.fitHeight);
        ScreenProbe shot = Shot();
        shot.Save("lobby_" + std::to_string(shape.width) + "x" + std::to_string(shape.height) + ".png");
        EXPECT_GT(shot.WidgetCoverage(*start), 0.8f) << "the start button is drawn whole";
    }
}

TEST_F(DesktopWindowSizeTest, AResizeDuringARunRecentresBothSticks) {
    StartRun();
    JoystickController* sticks = ScreenProbe::ByType<JoystickController>();
    ASSERT_NE(sticks, nullptr);
    UIJoystick& move = *sticks->moveJoystick;
    UIJoystick& aim = *sticks->directionJoystick;
    // A copy, because move is a reference and its resetPosition is expected to change with the
    // resize.
    const platform::Vector3 before = move.resetPosition;
    Resize(1280, 720);
    for (const UIJoystick* stick : {&move, &aim}) {
        EXPECT_EQ(stick->resetPosition, stick->GetTransform().Position()) << "home is where the stick is drawn now";
        EXPECT_EQ(stick->Position(), platform::Vector2::Zero());
    }
    // Without this the checks above would also pass if neither the stick nor its home had moved.
    // Both sizes are 16:9, so the scale changes by 4/3 and the shape stays.
    EXPECT_NE(move.resetPosition, before) << "the UI's scale changed with the window";
}

}  // namespace
}  // namespace game
