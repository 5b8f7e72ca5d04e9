/*
 * Lets a test play a game controller without any hardware. The constructor attaches a virtual
 * device to SDL and opens it, the setters write its sticks and buttons, and the game meets the new
 * state as the engine runs its frames. Attaching can fail, so a test should ask Plugged() before
 * it relies on the pad. Unplug, or the destructor, closes the device and takes it away again.
 */
#pragma once

#include "platform/core/Engine.h"
#include "platform/math/Vector2.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace game {

// A game controller SDL makes itself and the test plays: what a plugged-in pad sends, through
// SDL's own controller layer and the game's whole input path. Plugged in while it lives.
class VirtualPad {
public:
    VirtualPad() {
        // Zeroed first, so that the fields not set below, callbacks included, are empty.
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        description.name = "Test pad";
        const int index = SDL_JoystickAttachVirtualEx(&description);
        // A negative index means SDL could not attach the device; the pointer then stays null and
        // Plugged() is false.
        if (index >= 0) {
            joystick = SDL_JoystickOpen(index);
        }
    }
    ~VirtualPad() { Unplug(); }
    // A copy would close and detach the same device a second time.
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool                Plugged() const { return joystick != nullptr; }
    void                Unplug() {
                            if (joystick == nullptr) {
                                return;
                            }
                            // Read before the close, after which the pointer must not be used.
                            const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
                            SDL_JoystickClose(joystick);
                            // Makes a second call do nothing, such as the destructor's after a
                            // test has unplugged the pad itself.
                            joystick = nullptr;
                            // Detaching needs the device index, which can shift as other devices
                            // come and go, so the pad is found again by its instance id.
                            for (int index = 0; index < SDL_NumJoysticks(); ++index) {
                                if (SDL_JoystickGetDeviceInstanceID(index) == id) {
                                    SDL_JoystickDetachVirtual(index);
                                    return;
                                }
                            }
                        }
    // -1..1 with +y away from the player, as the game reads a stick.
    void                SetStick(bool left, const platform::Vector2& tilt) {
                            SetAxis(left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX, tilt.x);
                            // SDL's y axis grows towards the player, hence the minus: a tilt of +1
                            // is sent as -32767.
                            SetAxis(left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY, -tilt.y);
                        }
    // The driver's raw value.
    void                SetRawAxis(SDL_GameControllerAxis axis, Sint16 value) {
                            // The controller's axis number serves directly as the joystick's,
                            // which the axis count given at creation makes room for.
                            SDL_JoystickSetVirtualAxis(joystick, axis, value);
                        }
    void                Hold(SDL_GameControllerButton button, bool down) {
                            SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
                        }
    // Pressed for two frames and let go for two.
    void                Tap(platform::Engine& engine, SDL_GameControllerButton button) {
                            Hold(button, true);
                            engine.RunFrames(2);
                            // The frames after the release let a second Tap of the same button
                            // arrive as a new press.
                            Hold(button, false);
                            engine.RunFrames(2);
                        }

private:
    void                SetAxis(SDL_GameControllerAxis axis, float value) {
                            // Without the clamp a tilt of 1.5 would come to 49151, which does not
                            // fit in Sint16. The result stays within -32767 to 32767; -32768 can
                            // only be sent through SetRawAxis.
                            const float clamped = std::clamp(value, -1.0f, 1.0f);
                            SetRawAxis(axis, static_cast<Sint16>(std::lround(clamped * 32767.0f)));
                        }

    SDL_Joystick*       joystick = nullptr;
};

}  // namespace game
