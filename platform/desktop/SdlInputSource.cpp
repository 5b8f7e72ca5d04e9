/*
 * Drains SDL's event queue into the caller's InputState and passes window changes on to Screen and
 * Engine. Poll sends each queued event through Handle, which edits the state or the list of pads,
 * then reads the mouse position and the active pad straight from SDL. Keys and mouse buttons
 * therefore come from events, while the gamepad is sampled once a poll. Tables translate SDL's
 * codes, and a code they lack is dropped. One key press can count twice, as a text edit and as a
 * key state, but the full-screen shortcuts are taken out before either.
 */
#include "platform/desktop/SdlInputSource.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/input/TriggerRange.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

// One row of kKeys. Several scancodes may share a Key, as both Enter keys do with Return, but a
// scancode should appear once, since the search stops at its first match.
struct ScancodeKey {
    SDL_Scancode        scancode;
    Key                 key;
};

// Physical positions, so WASD stays under the left hand on every layout.
constexpr ScancodeKey kKeys[] = {
    {SDL_SCANCODE_A, Key::A}, {SDL_SCANCODE_B, Key::B}, {SDL_SCANCODE_C, Key::C}, {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_E, Key::E}, {SDL_SCANCODE_F, Key::F}, {SDL_SCANCODE_G, Key::G}, {SDL_SCANCODE_H, Key::H},
    {SDL_SCANCODE_I, Key::I}, {SDL_SCANCODE_J, Key::J}, {SDL_SCANCODE_K, Key::K}, {SDL_SCANCODE_L, Key::L},
    {SDL_SCANCODE_M, Key::M}, {SDL_SCANCODE_N, Key::N}, {SDL_SCANCODE_O, Key::O}, {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_Q, Key::Q}, {SDL_SCANCODE_R, Key::R}, {SDL_SCANCODE_S, Key::S}, {SDL_SCANCODE_T, Key::T},
    {SDL_SCANCODE_U, Key::U}, {SDL_SCANCODE_V, Key::V}, {SDL_SCANCODE_W, Key::W}, {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_Y, Key::Y}, {SDL_SCANCODE_Z, Key::Z},
    {SDL_SCANCODE_0, Key::Alpha0}, {SDL_SCANCODE_1, Key::Alpha1}, {SDL_SCANCODE_2, Key::Alpha2},
    {SDL_SCANCODE_3, Key::Alpha3}, {SDL_SCANCODE_4, Key::Alpha4}, {SDL_SCANCODE_5, Key::Alpha5},
    {SDL_SCANCODE_6, Key::Alpha6}, {SDL_SCANCODE_7, Key::Alpha7}, {SDL_SCANCODE_8, Key::Alpha8},
    {SDL_SCANCODE_9, Key::Alpha9},
    {SDL_SCANCODE_UP, Key::UpArrow}, {SDL_SCANCODE_DOWN, Key::DownArrow}, {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl}, {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt}, {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_F1, Key::F1}, {SDL_SCANCODE_F2, Key::F2}, {SDL_SCANCODE_F3, Key::F3}, {SDL_SCANCODE_F4, Key::F4},
    {SDL_SCANCODE_F5, Key::F5}, {SDL_SCANCODE_F6, Key::F6}, {SDL_SCANCODE_F7, Key::F7}, {SDL_SCANCODE_F8, Key::F8},
    {SDL_SCANCODE_F9, Key::F9}, {SDL_SCANCODE_F10, Key::F10}, {SDL_SCANCODE_F11, Key::F11}, {SDL_SCANCODE_F12, Key::F12},
};

// A linear search, run only for key events that are not repeats. A scancode outside the table
// gives nullopt, and the caller then leaves the key state as it was.
std::optional<Key> KeyFor(SDL_Scancode scancode) {
    for (const ScancodeKey& entry : kKeys) {
        if (entry.scancode == scancode) {
            return entry.key;
        }
    }
    return std::nullopt;
}

// SDL counts left, middle, right as 1, 2, 3, while the snapshot's bits go left, right, middle from
// 0. SDL's 3 (right) thus becomes 1, and its 2 (middle) stays 2. Side buttons give nullopt and are
// ignored.
std::optional<std::size_t> MouseButtonFor(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return std::nullopt;
    }
}

struct PadButton {
    SDL_GameControllerButton sdl;
    GamepadButton       button;
};

// Read by both InUse and ReadPad, so a button added here is reported to the game and also lets a
// resting pad take over play.
constexpr PadButton kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South}, {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West}, {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Back}, {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_GUIDE, GamepadButton::Guide}, {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
};

// One row of kEditKeys. These keys carry no text of their own, so they reach a field as a kind of
// edit rather than through SDL's text events.
struct EditKey {
    SDL_Scancode        scancode;
    TextEdit::Kind      kind;
};

constexpr EditKey kEditKeys[] = {
    {SDL_SCANCODE_BACKSPACE, TextEdit::Kind::Backspace}, {SDL_SCANCODE_DELETE, TextEdit::Kind::Delete},
    {SDL_SCANCODE_LEFT, TextEdit::Kind::Left}, {SDL_SCANCODE_RIGHT, TextEdit::Kind::Right},
    {SDL_SCANCODE_HOME, TextEdit::Kind::Home}, {SDL_SCANCODE_END, TextEdit::Kind::End},
    {SDL_SCANCODE_RETURN, TextEdit::Kind::Submit}, {SDL_SCANCODE_KP_ENTER, TextEdit::Kind::Submit},
};

// Backspace, the left and right arrows and both Enter keys are in kKeys too: the same press gives
// an edit here and a key bit in Handle.
std::optional<TextEdit::Kind> EditKindFor(SDL_Scancode scancode) {
    for (const EditKey& entry : kEditKeys) {
        if (entry.scancode == scancode) {
            return entry.kind;
        }
    }
    return std::nullopt;
}

// Ctrl+V, and Shift+Insert as on older desktops.
bool IsPaste(const SDL_Keysym& key) {
    // Compares scancodes, so the shortcut sits at the physical V position like the keys in kKeys.
    // Either Ctrl or either Shift will do, since the KMOD masks cover left and right.
    return (key.scancode == SDL_SCANCODE_V && (key.mod & KMOD_CTRL) != 0) ||
           (key.scancode == SDL_SCANCODE_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

// Without its line breaks: pasting never submits a field.
std::string ClipboardText() {
    if (SDL_HasClipboardText() != SDL_TRUE) {
        return {};
    }
    // SDL allocates this text and the caller has to release it with SDL_free, so it is copied into
    // a string first. A null result becomes an empty string, and freeing null does nothing.
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    SDL_free(text);
    // Both characters go, so Windows line ends leave nothing behind: "ab\r\ncd" becomes "abcd".
    std::erase_if(copy, [](char c) { return c == '\n' || c == '\r'; });
    return copy;
}

// F11 and Alt+Enter switch full screen; the game never sees them.
bool IsFullscreenToggle(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
    // F11 counts with any modifiers, Enter only with Alt held, so a plain Enter still submits a
    // field and reaches the game.
    return code == SDL_SCANCODE_F11 || (enter && (key.keysym.mod & KMOD_ALT) != 0);
}

float AxisValue(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    // SDL's axes run from -32768 to 32767, so full negative comes out a hair beyond -1. ReadPad's
    // clamp brings the sticks back into range. Triggers run from 0 up, giving 0 to 1.
    return static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
}

// One game controller plugged in.
struct Pad {
    // An open handle that Pad does not close by itself, so that Pad can be copied into the vector;
    // ClosePad is where it is released.
    SDL_GameController* controller = nullptr;
    // The instance id, which stays the same while the pad is plugged in. Device indices shift as
    // pads come and go, so they are not kept.
    SDL_JoystickID      id = -1;
    // Each pad has its own pair, so changing pads never reads one pad's triggers through another's
    // range.
    TriggerRange        leftTrigger;
    TriggerRange        rightTrigger;
};

// A pad is being played with while a button is down or a stick is pushed well over.
bool InUse(SDL_GameController* controller) {
    for (const PadButton& entry : kPadButtons) {
        if (SDL_GameControllerGetButton(controller, entry.sdl) != 0) {
            return true;
        }
    }
    for (const SDL_GameControllerAxis axis : {SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_AXIS_RIGHTX,
                                              SDL_CONTROLLER_AXIS_RIGHTY}) {
        // Half way is the limit: a raw 16384 counts and 16383 does not, which keeps a drifting
        // stick from claiming play. Triggers are not looked at, so pulling one alone does not
        // switch pads.
        if (std::fabs(AxisValue(controller, axis)) > 0.5f) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The state that lasts between polls, and the handlers that change it. Ids in pads are unique, and
// activeId names one of them or is -1 when no pad is open; OpenPad and ClosePad keep it so.
struct SdlInputSource::Impl {
    std::shared_ptr<DesktopWindow> window;
    std::vector<Pad>    pads;                   // every controller plugged in, oldest first
    SDL_JoystickID      activeId = -1;          // the one being played with
    // The last state acted on. SDL also sends RESTORED when a maximised window shrinks back, and
    // this keeps that from reaching the engine as a resume with no pause before it.
    bool                minimised = false;

                        ~Impl();
    void                Handle(const SDL_Event& event, InputState& state);
    void                HandleWindow(const SDL_WindowEvent& event);
    void                HandleTyping(const SDL_KeyboardEvent& event, InputState& state) const;
    void                OpenPad(int deviceIndex);
    void                ClosePad(SDL_JoystickID id);
    Pad*                ActivePad();
    void                ReadPad(InputState& state);
    Vector2             ToScreen(int x, int y) const;
};

SdlInputSource::Impl::~Impl() {
    // ClosePad erases the entry it closes, so the front moves on each time round and the loop
    // ends. This body runs before the members are destroyed, so the window is still held while the
    // pads close.
    while (!pads.empty()) {
        ClosePad(pads.front().id);
    }
}

SdlInputSource::SdlInputSource(std::shared_ptr<DesktopWindow> window) : impl(std::make_unique<Impl>()) {
    impl->window = std::move(window);
    // Long compositions (a Japanese sentence) come whole, not cut at 32 bytes.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // SDL starts with text input on; it waits for a field here.
    SDL_StopTextInput();
    // Size events arrive only on a change, so the starting size has to be set here or Screen would
    // not have it from this class until the first resize.
    Screen::SetSize(impl->window->DrawableWidth(), impl->window->DrawableHeight());
    Screen::SetDpi(impl->window->Dpi());
    Screen::SetResizable(true);
}

SdlInputSource::~SdlInputSource() {
    Screen::SetResizable(false);
}

// The queue is emptied before anything is sampled. Polling also refreshes SDL's own mouse and
// controller state, and pads plugged in or pulled out in this batch are already added or closed
// when ReadPad runs.
void SdlInputSource::Poll(InputState& state) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        impl->Handle(event, state);
    }
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    state.mousePosition = impl->ToScreen(x, y);
    impl->ReadPad(state);
}

void SdlInputSource::StartTextInput(const TextInputArea& area) {
    // Screen pixels from the bottom-left to window points from the top-left.
    const DesktopWindow& window = *impl->window;
    // The inverse of ToScreen's scale. Both sizes are held to at least 1, so a window that reports
    // a zero size cannot cause a division by zero.
    const float scaleX = static_cast<float>(std::max(window.WindowWidth(), 1)) / static_cast<float>(std::max(window.DrawableWidth(), 1));
    const float scaleY = static_cast<float>(std::max(window.WindowHeight(), 1)) / static_cast<float>(std::max(window.DrawableHeight(), 1));
    SDL_Rect rect;
    rect.x = static_cast<int>(area.min.x * scaleX);
    // The area's top edge, max.y, becomes the rectangle's y. In a window 600 points high with 1200
    // pixels, an area from y 900 to 960 gives y = 600 - 480 = 120 and a height of 30.
    rect.y = window.WindowHeight() - static_cast<int>(area.max.y * scaleY);
    rect.w = std::max(static_cast<int>((area.max.x - area.min.x) * scaleX), 1);
    rect.h = std::max(static_cast<int>((area.max.y - area.min.y) * scaleY), 1);
    SDL_SetTextInputRect(&rect);
    // The rectangle above is updated on every call, so a field that moves can call again; text
    // input itself is started only if it is not already running.
    if (SDL_IsTextInputActive() != SDL_TRUE) {
        SDL_StartTextInput();
    }
}

void SdlInputSource::StopTextInput() {
    SDL_StopTextInput();
}

Vector2 SdlInputSource::Impl::ToScreen(int x, int y) const {
    // Window points to drawable pixels, and from the top edge to the bottom edge.
    const float scaleX = static_cast<float>(window->DrawableWidth()) / static_cast<float>(std::max(window->WindowWidth(), 1));
    const float scaleY = static_cast<float>(window->DrawableHeight()) / static_cast<float>(std::max(window->WindowHeight(), 1));
    // In an 800 by 600 window with a 1600 by 1200 drawable, the point (100, 150) becomes (200,
    // 900): x doubles, and y is (600 - 150) * 2.
    return Vector2(static_cast<float>(x) * scaleX, static_cast<float>(window->WindowHeight() - y) * scaleY);
}

void SdlInputSource::Impl::Handle(const SDL_Event& event, InputState& state) {
    switch (event.type) {
        case SDL_QUIT:
            // Without a current engine there is nobody to ask, and the request is dropped.
            if (Engine* engine = Engine::CurrentOrNull()) {
                engine->RequestQuit();
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_ENTER || event.window.event == SDL_WINDOWEVENT_LEAVE) {
                state.mouseInWindow = event.window.event == SDL_WINDOWEVENT_ENTER;
            }
            HandleWindow(event.window);
            break;
        case SDL_TEXTINPUT:
            // Committed text ends the composition. If the composition were left in place,
            // HandleTyping would go on ignoring the editing keys.
            state.textEdits.push_back(TextEdit{TextEdit::Kind::Insert, event.text.text});
            state.composition.clear();
            state.compositionCursor = 0;
            break;
        case SDL_TEXTEDITING:
            state.composition = event.edit.text;
            state.compositionCursor = event.edit.start;
            break;
        case SDL_TEXTEDITING_EXT:
            state.composition = event.editExt.text != nullptr ? event.editExt.text : "";
            state.compositionCursor = event.editExt.start;
            // With the extended event SDL hands over the text's memory, so it is freed here, after
            // the copy. The plain editing event above holds its text inside the event and needs no
            // free.
            SDL_free(event.editExt.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Comes before the typing and key state below, so Alt+Enter neither submits a field
            // nor shows up as Return. Matching releases and repeats are swallowed too, and only
            // the first press toggles, so holding F11 does not flicker between modes.
            if (IsFullscreenToggle(event.key)) {
                if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
                    window->ToggleFullscreen();
                }
                break;
            }
            if (event.type == SDL_KEYDOWN) {
                HandleTyping(event.key, state);
            }
            // Auto-repeat is wanted for typing but not here, where it would report a held key as
            // pressed again and again.
            if (event.key.repeat == 0) {
                if (const std::optional<Key> key = KeyFor(event.key.keysym.scancode)) {
                    const auto bit = static_cast<std::size_t>(*key);
                    const bool down = event.type == SDL_KEYDOWN;
                    // The held bit follows the latest event, while the pressed and released bits
                    // are only ever set here. A tap that falls wholly within one poll ends with
                    // the key up but both of the others set, so it is not lost.
                    state.keys.set(bit, down);
                    (down ? state.keysPressed : state.keysReleased).set(bit);
                }
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const std::optional<std::size_t> button = MouseButtonFor(event.button.button)) {
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                state.mouseButtons.set(*button, down);
                (down ? state.mousePressed : state.mouseReleased).set(*button);
                state.mouseInWindow = true;
            }
            break;
        case SDL_MOUSEMOTION: state.mouseInWindow = true; break;
        case SDL_MOUSEWHEEL: {
            // With flipped (natural) scrolling SDL reports the opposite sign; a y of -1 is turned
            // back into +1. The amounts are added up, because one poll may bring several wheel
            // events.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            state.mouseScroll += Vector2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)) * flip;
            break;
        }
        // The same field means two things: a device index when a pad is added, an instance id when
        // one is removed. That is why OpenPad and ClosePad take different arguments.
        case SDL_CONTROLLERDEVICEADDED: OpenPad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: ClosePad(event.cdevice.which); break;
        default: break;
    }
}

// Editing keys repeat while held, as in any text field; a field hears them only while typed into.
// While the input method composes, its keys are its own business.
void SdlInputSource::Impl::HandleTyping(const SDL_KeyboardEvent& event, InputState& state) const {
    if (!state.composition.empty()) {
        return;
    }
    // Ordinary characters match neither branch; they arrive as SDL_TEXTINPUT. Paste is tested
    // first, and an empty clipboard adds no edit.
    if (IsPaste(event.keysym)) {
        if (std::string pasted = ClipboardText(); !pasted.empty()) {
            state.textEdits.push_back(TextEdit{TextEdit::Kind::Insert, std::move(pasted)});
        }
    } else if (const std::optional<TextEdit::Kind> kind = EditKindFor(event.keysym.scancode)) {
        state.textEdits.push_back(TextEdit{*kind, {}});
    }
}

void SdlInputSource::Impl::HandleWindow(const SDL_WindowEvent& event) {
    // May be null. Screen and the minimised flag are updated all the same, and only the engine's
    // event is skipped.
    Engine* engine = Engine::CurrentOrNull();
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Asks the window for its drawable size, because the event's own numbers are in window
            // points, which differ from pixels on a high-density display.
            Screen::SetSize(window->DrawableWidth(), window->DrawableHeight());
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            const bool focused = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            // Passed on only when it differs from what Screen holds, so a repeated event does not
            // send the game a second focus call.
            if (focused != Screen::HasFocus()) {
                Screen::SetFocus(focused);
                if (engine != nullptr) {
                    engine->SendApplicationFocus(focused);
                }
            }
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED: {
            const bool minimising = event.event == SDL_WINDOWEVENT_MINIMIZED;
            if (minimising != minimised) {
                minimised = minimising;
                if (engine != nullptr) {
                    engine->SendApplicationPause(minimising);
                }
            }
            break;
        }
        default: break;
    }
}

void SdlInputSource::Impl::OpenPad(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL may announce a pad that is already open. Opening it again would add a reference to the
    // controller that ClosePad, closing once per entry, would not give back.
    if (std::any_of(pads.begin(), pads.end(), [id](const Pad& pad) { return pad.id == id; })) {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        Log::Warningf("Game controller {} could not be opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    Pad pad;
    pad.controller = controller;
    pad.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    pads.push_back(pad);
    // The first pad is active at once, before anything on it is touched. Later ones wait until
    // ActivePad sees them in use.
    if (activeId < 0) {
        activeId = pad.id;
    }
    Log::Infof("Game controller: {}", SDL_GameControllerName(controller) != nullptr ? SDL_GameControllerName(controller) : "unnamed");
}

void SdlInputSource::Impl::ClosePad(SDL_JoystickID id) {
    const auto found = std::find_if(pads.begin(), pads.end(), [id](const Pad& pad) { return pad.id == id; });
    // An id that is not in the list, such as that of a controller that failed to open, is ignored.
    if (found == pads.end()) {
        return;
    }
    // Closed before the erase, which destroys the entry holding the handle. If pads 3 and 5 are
    // open and active pad 3 goes, 5 takes over; if 5 goes instead, 3 stays active.
    SDL_GameControllerClose(found->controller);
    pads.erase(found);
    if (activeId == id) {
        // Play goes on with a pad still plugged in.
        activeId = pads.empty() ? -1 : pads.front().id;
    }
}

Pad* SdlInputSource::Impl::ActivePad() {
    // The pad last played with is the one read; picking up another hands play over to it.
    for (const Pad& pad : pads) {
        // Only the other pads are tested, so the current one keeps play while it rests. The oldest
        // of the others in use wins.
        if (pad.id != activeId && InUse(pad.controller)) {
            activeId = pad.id;
            break;
        }
    }
    const auto found = std::find_if(pads.begin(), pads.end(), [this](const Pad& pad) { return pad.id == activeId; });
    // Points into the vector, so it holds only until a pad is opened or closed. ReadPad uses it
    // straight away and does not keep it.
    return found != pads.end() ? &*found : nullptr;
}

void SdlInputSource::Impl::ReadPad(InputState& state) {
    Pad* pad = ActivePad();
    if (pad == nullptr) {
        // Clears everything, so a button held when the last pad was unplugged does not stay down.
        state.gamepad = GamepadState{};
        return;
    }
    SDL_GameController* controller = pad->controller;
    GamepadState& out = state.gamepad;
    out.connected = true;
    // SDL's sticks point down for +y; ours point up.
    out.leftStick = Vector2(AxisValue(controller, SDL_CONTROLLER_AXIS_LEFTX), -AxisValue(controller, SDL_CONTROLLER_AXIS_LEFTY));
    out.rightStick = Vector2(AxisValue(controller, SDL_CONTROLLER_AXIS_RIGHTX), -AxisValue(controller, SDL_CONTROLLER_AXIS_RIGHTY));
    // Pushing into a corner can give (1, 1), 1.41 long; the clamp makes it about (0.71, 0.71), so
    // diagonals are no stronger than straight pushes.
    out.leftStick = Vector2::ClampMagnitude(out.leftStick, 1.0f);
    out.rightStick = Vector2::ClampMagnitude(out.rightStick, 1.0f);
    out.leftTrigger = pad->leftTrigger.Read(AxisValue(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    out.rightTrigger = pad->rightTrigger.Read(AxisValue(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    for (const PadButton& entry : kPadButtons) {
        // Every listed button is written on each poll, pressed or not, so a release needs no event
        // and nothing carries over from the pad read before.
        out.buttons.set(static_cast<std::size_t>(entry.button), SDL_GameControllerGetButton(controller, entry.sdl) != 0);
    }
}

}  // namespace platform
