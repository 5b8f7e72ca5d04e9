#pragma once

#include "platform/input/InputSource.h"

#include <memory>

namespace platform {

class DesktopWindow;

// The desktop's event pump. Keyboard, mouse and the game controller being played with go into
// the input snapshot (with several plugged in, the last one picked up; unplugging it hands play
// to one still there; triggers read over their own travel), typing (text, the input method's composition, editing keys and pasting) into its
// text edits; window events go where the game reads them: the size to Screen, focus to Screen and
// the engine's focus event, minimising to the engine's pause event, closing to a quit request.
class SdlInputSource final : public InputSource {
public:
    explicit            SdlInputSource(std::shared_ptr<DesktopWindow> window);
                        ~SdlInputSource() override;

    void                Poll(InputState& state) override;
    // SDL's text input (and with it the input method) runs only while a field is typed into,
    // so that keys stay keys everywhere else.
    void                StartTextInput(const TextInputArea& area) override;
    void                StopTextInput() override;

private:
    struct Impl;

    std::unique_ptr<Impl> impl;
};

}  // namespace platform
